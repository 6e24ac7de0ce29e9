/*
 * Hands the message's controls to the visitor by member name, after the fields of the base class.
 */
#include "cashRedPacket/ui/Red2FirstRewardWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2FirstRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("contentDesc", contentDesc);
    v.Field("confirmDesc", confirmDesc);
    v.Field("confirmBtn", confirmBtn);
}

}  // namespace vumo::cashRedPacket
