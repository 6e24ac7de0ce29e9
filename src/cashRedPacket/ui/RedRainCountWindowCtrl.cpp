/*
 * Hands the window's controls to the field visitor by name, after the fields of the base class.
 */
#include "cashRedPacket/ui/RedRainCountWindowCtrl.h"

namespace vumo::cashRedPacket {

void RedRainCountWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("remainTime", remainTime);
    v.Field("confirmBtn", confirmBtn);
    v.Field("desc", desc);
}

}  // namespace vumo::cashRedPacket
