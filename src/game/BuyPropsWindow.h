#pragma once
// The hint shop (game window 5): `num` hints for a rewarded video or for TipsPropsCost gold.
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIWindowBase.h"
#include "game/BuyBoosterButton.h"

class BuyPropsWindow : public UIWindowBase {
public:
    int num = 1;  // hints per purchase, set in the layout
    engine::Ref<engine::Button> closeButton, videoButton, goldButton;
    engine::Ref<engine::Text> addText;  // "+" and num

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnVideoButton();
    void OnGoldButton();
    void Reflect(engine::FieldVisitor& v) override;

private:
    void AddHints();
    engine::Handle<BuyBoosterButton> booster_;
};
