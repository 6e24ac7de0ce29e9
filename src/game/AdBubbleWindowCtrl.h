#pragma once
// Controls of the ad bubble's reward window.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindowCtrl.h"

class AdBubbleWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> CloseBtn, AdBtn;
    engine::Ref<engine::Text> rewardTitle;
    engine::Ref<engine::Image> rewardImage;
    engine::OptionalRef<engine::GameObject> native;  // where the native ad goes
    std::vector<std::string> sprites;                // reward picture per type

    void Reflect(engine::FieldVisitor& v) override;
};
