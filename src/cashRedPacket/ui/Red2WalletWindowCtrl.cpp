/*
 * Registers the wallet window's control references with the field visitor, each under a string
 * equal to its member name, after the base class has registered its own fields.
 */
#include "cashRedPacket/ui/Red2WalletWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2WalletWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("balanceText", balanceText);
    v.Field("cashBtn", cashBtn);
    v.Field("clockTips", clockTips);
    v.Field("clockProgressTips", clockProgressTips);
    v.Field("goalList", goalList);
    v.Field("backBtn", backBtn);
    v.Field("clockTipsProgressValue", clockTipsProgressValue);
    v.Field("listScrollRect", listScrollRect);
    v.Field("adRect", adRect);
}

}  // namespace vumo::cashRedPacket
