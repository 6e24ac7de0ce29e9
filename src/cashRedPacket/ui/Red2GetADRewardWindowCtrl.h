#pragma once
// Controls of the short confirmation after a video reward.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2GetADRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::Image> rewardIcon;
    std::string redSprite;  // sprite sources
    std::string goldSprite;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
