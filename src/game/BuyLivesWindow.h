#pragma once
// The lives shop (game window 4): a full refill for a rewarded video or for livesRefillCost gold.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIWindowBase.h"
#include "game/LivesSystem.h"

class BuyLivesWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> closeButton, videoButton, goldButton;
    engine::Ref<engine::Text> livesText;  // "{0}/{1}"
    engine::Ref<engine::Text> addText;    // "+" and MaxLives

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
