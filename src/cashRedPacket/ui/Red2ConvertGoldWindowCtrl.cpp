/*
 * Hands each control to the visitor under its member name, once the base class has reported its
 * own fields.
 */
#include "cashRedPacket/ui/Red2ConvertGoldWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2ConvertGoldWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("showDesc", showDesc);
    v.Field("showTips", showTips);
    v.Field("convertBtn", convertBtn);
    v.Field("closeBtn", closeBtn);
}

}  // namespace vumo::cashRedPacket
