#pragma once
// One withdrawal tier button of the withdraw window: its amount, corner label, remaining count
// and guide hand, and why it cannot be withdrawn yet (empty when nothing is missing).
#include <functional>
#include <string>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red2WithdrawItem : public engine::Component {
public:
    engine::OptionalRef<engine::Text> tips;
    engine::Ref<engine::Text> moneyNum;
    engine::OptionalRef<engine::Image> bg;
    engine::Ref<engine::Image> choseBg;
    engine::OptionalRef<engine::Image> cornBg;
    engine::Ref<engine::Button> clickBtn;
    engine::OptionalRef<engine::GameObject> guideHand;
    engine::OptionalRef<engine::Text> remainCount;

    bool isBeChose = false;
    int id = 0;  // index of the tier's template in the withdrawal page
    NewCash1Template newCash1Template;
    std::string cashTips;
    bool isShowGuide = false;

    void Init(int id, int layer, std::function<void(Red2WithdrawItem*)> clickAction);
    void Refresh();
    void SetChoseState(bool chosen);
    // Runs the button's click handlers as a tap would.
    void ExecuteClickAction();
    bool isShowRemainCount() const;
    std::string AmountDesc() const;

    void Reflect(engine::FieldVisitor& v) override;

private:
    void SetCorner(bool shown, bool open);
    int clickListener_ = 0;
};

}  // namespace vumo::cashRedPacket
