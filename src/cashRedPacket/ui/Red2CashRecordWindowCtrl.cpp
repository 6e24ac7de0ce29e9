/*
 * Binds the scroll view and the back button to their serialized names, after the base controls.
 */
#include "cashRedPacket/ui/Red2CashRecordWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2CashRecordWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("listScrollRect", listScrollRect);
    v.Field("backBtn", backBtn);
}

}  // namespace vumo::cashRedPacket
