#pragma once
// Controls of the lucky wheel.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/gameui/GameWindowCtrl.h"

class WheelWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::GameObject> Wheel;  // the ring, its segments as children
    engine::Ref<engine::Button> spinBtn;
    engine::Ref<engine::Button> closeBtn;
    // Sprite sources of the segments' icons.
    std::string redEnvolpeSprite, goldSprite, moneySprite, moneysSprite, bombSprite;

    void Reflect(engine::FieldVisitor& v) override;
};
