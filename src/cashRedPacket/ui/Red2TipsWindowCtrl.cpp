/*
 * Hands the controls to the visitor under their field names, base class first; a control left out
 * here is not visited.
 */
#include "cashRedPacket/ui/Red2TipsWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2TipsWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("tipsText", tipsText);
    v.Field("tipsTitle", tipsTitle);
    v.Field("confirmText", confirmText);
    v.Field("confirmBtn", confirmBtn);
    v.Field("closeBtn", closeBtn);
}

}  // namespace vumo::cashRedPacket
