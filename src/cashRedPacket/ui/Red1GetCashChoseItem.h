#pragma once
// One amount button of the strategy-"A" withdrawal plane: index 0 to 3 stand for 1, 2, 3 and
// 5 times the amount it is given, written as the amount and "元"; index 0 carries a badge.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red1GetCashChoseItem : public engine::Component {
public:
    engine::Ref<engine::Text> numText;
    engine::OptionalRef<engine::GameObject> cornBg;
    engine::OptionalRef<engine::Text> cornTipsText;
    engine::Ref<engine::GameObject> choseBg;
    engine::Ref<engine::Button> clickBtn;
    int id = 0;
    int cashNum = 0;

    // Keeps the index, sets the base amount and makes a tap call `clickAction` with this item.
    void Init(int index, std::function<void(Red1GetCashChoseItem*)> clickAction);
    void SetCashNum(int num);
    void SetChoseState(bool state, int num);

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
