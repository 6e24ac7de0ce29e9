#pragma once
// One cell of the lit-cell lotteries: the prize text, "提现" or "红包" above it, and the
// highlight that lights while the ring passes over the cell.
#include <optional>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red2ChanceLotteryItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> choseImg;
    engine::Ref<engine::Text> moneyNum;
    engine::Ref<engine::Text> titleText;
    std::optional<CashDrawTemplate> _cashDrawTemplate;
    std::optional<DTurntableTemplate> dTurntableTemplate;

    // Type 1 binds cashDrawPage[id], type 2 dTurntableTemplate[id]; false when the page has no
    // such entry (the cell then stays empty).
    bool Init(int id, int type);
    void SetChose(bool lit);

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
