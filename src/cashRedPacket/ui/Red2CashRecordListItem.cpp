/*
 * Fills one row of the money-record list from the record kept in GCMoneyRecord::gcMoneyRecord.
 * BlindUI picks the entry by the row's index and hands it to static helpers that turn it into
 * texts. The record type decides both the currency and the sign shown.
 */
#include "cashRedPacket/ui/Red2CashRecordListItem.h"

#include <cmath>
#include <cstdint>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetText;

namespace {

constexpr int kGoldDeduction = 24;
constexpr int kWithdrawalPaid = 7;

// The amount without its fraction; a value beyond any balance shows as 0.
int64_t Whole(double value) {
    // The test comes before the cast, because converting a NaN or a value outside the range of
    // int64_t is undefined. Truncation goes toward zero: 12.9 gives 12 and -12.9 gives -12.
    if (!std::isfinite(value) || std::fabs(value) >= 9e15) return 0;
    return int64_t(std::trunc(value));
}

}  // namespace

void Red2CashRecordListItem::Reflect(engine::FieldVisitor& v) {
    v.Field("titleText", titleText);
    v.Field("dateText", dateText);
    v.Field("numText", numText);
    v.Field("balanceText", balanceText);
}

std::string Red2CashRecordListItem::DateText(const MoneyRecordEntity& entry) {
    // Hours on the 12-hour clock without a marker: the record list has always read so, and
    // what reads these rows relies on it.
    return engine::FormatDateTime(GlobalRedPacketManager::ConvertTimeMillis(entry.createTime),
                                  "yyyy-M-d hh:mm:ss");
}

// The two special types are tested first, since both would otherwise fall through to the plain
// money line. A param of 5 reads 金币5 for type 24, ￥-5.00 for type 7, 金币+5 for a negative type and
// ￥+5.00 for the rest.
std::string Red2CashRecordListItem::NumText(const MoneyRecordEntity& entry) {
    if (entry.recordType == kGoldDeduction)
        return engine::Str("<color=#00FF00>金币", Whole(entry.param), "</color>");
    if (entry.recordType == kWithdrawalPaid)
        return engine::Format("<color=#00FF00>￥-{0:F2}</color>", entry.param);
    if (entry.recordType < 0) return engine::Str("金币+", Whole(entry.param));
    return engine::Format("￥+{0:F2}", entry.param);
}

// Follows the currency split of NumText: negative types and type 24 are in gold, type 0 and the
// others in yuan.
std::string Red2CashRecordListItem::BalanceText(const MoneyRecordEntity& entry) {
    if (entry.recordType >= 0 && entry.recordType != kGoldDeduction)
        return engine::Format("{0:F2}元", entry.balance);
    return engine::Str(Whole(entry.balance), "金币");
}

void Red2CashRecordListItem::BlindUI() {
    GCMoneyRecord* record = GCMoneyRecord::gcMoneyRecord.get();
    if (!listData || !record) return;
    const auto& entries = record->getMoneyRecordReverse();
    const int i = listData->index;
    // The row holds an index and not the entry itself, so a record that has since been replaced by
    // a shorter one leaves the row's texts as they were.
    if (i < 0 || size_t(i) >= entries.size()) return;
    const MoneyRecordEntity& entry = entries[size_t(i)];
    SetText(titleText, MoneyRecordEntity::GetRecordDesc(entry.recordType));
    SetText(dateText, DateText(entry));
    SetText(numText, NumText(entry));
    SetText(balanceText, BalanceText(entry));
}

}  // namespace vumo::cashRedPacket
