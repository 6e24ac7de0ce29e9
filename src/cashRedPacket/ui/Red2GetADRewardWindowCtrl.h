#pragma once
// Controls of the short confirmation after a video reward.
#include <string>

#include "engine/core/Handle.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vumo::cashRedPacket {

class Red2GetADRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::ObjectRef descRef, tipsRef, rewardIconRef;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> tips;
    engine::Handle<engine::Image> rewardIcon;
    std::string redSprite;
    std::string goldSprite;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::cashRedPacket
