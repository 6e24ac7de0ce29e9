#pragma once
// Controls of the hint shop.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindowCtrl.h"

class BuyPropsWindowCtrl : public GameWindowCtrl {
public:
    int num = 1;  // hints per purchase, set in the layout
    engine::Ref<engine::Button> closeButton, videoButton, goldButton;
    engine::Ref<engine::Text> addText;  // "+" and num

    void Reflect(engine::FieldVisitor& v) override;
};
