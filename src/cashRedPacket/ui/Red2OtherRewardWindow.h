#pragma once
// A message window with rich text and one confirm button that runs an optional action, then
// closes: the result of the lit-cell lotteries.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

struct Red2OtherRewardWindowParameterBase {
    std::string contentDesc;  // rich text
    std::string confirmDesc;  // button text
    std::function<void()> confirmAction;
};

class Red2OtherRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Text> contentDesc;
    engine::Ref<engine::Text> confirmDesc;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red2OtherRewardWindow
    : public vumo::uiframework::Window<Red2OtherRewardWindow, Red2OtherRewardWindowCtrl,
                                       Red2OtherRewardWindowParameterBase> {
public:
    void OnLoadSuccess() override;
};

}  // namespace vumo::cashRedPacket
