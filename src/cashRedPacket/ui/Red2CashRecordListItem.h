#pragma once
// One entry of the money record: its description, its date (China time, 24-hour clock), the
// signed amount in money or gold and the balance after it.
#include <string>

#include "cashRedPacket/ui/SameItemListManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

struct MoneyRecordEntity;

class Red2CashRecordListItem : public IListItem {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> balanceText;

    // Shows entry `listData->index` of the kept record, newest first.
    void BlindUI() override;
    void Reflect(engine::FieldVisitor& v) override;

    // The texts of one entry, as the row shows them.
    static std::string DateText(const MoneyRecordEntity& entry);
    static std::string NumText(const MoneyRecordEntity& entry);
    static std::string BalanceText(const MoneyRecordEntity& entry);
};

}  // namespace vumo::cashRedPacket
