#pragma once
// The lives shop (game window 4): a full refill for a rewarded video or for livesRefillCost gold.
#include "engine/core/Reflect.h"
#include "framework/UIWindowBase.h"
#include "game/LivesSystem.h"

class BuyLivesWindow : public UIWindowBase {
public:
    engine::ObjectRef closeButton, videoButton, goldButton;
    engine::ObjectRef livesText;  // "{0}/{1}"
    engine::ObjectRef addText;    // "+" and MaxLives

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnVideoButton();
    void OnGoldButton();
    void Reflect(engine::FieldVisitor& v) override;
    void OnDestroy() override;

private:
    void ShowLives();
    engine::Handle<LivesSystem> lives_;
    LivesSystem::Subscription subscription_;
};
