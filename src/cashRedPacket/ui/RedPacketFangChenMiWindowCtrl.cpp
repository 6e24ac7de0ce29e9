/*
 * Passes both controls to the field visitor by name, after the base class's fields.
 */
#include "cashRedPacket/ui/RedPacketFangChenMiWindowCtrl.h"

namespace vumo::cashRedPacket {

void RedPacketFangChenMiWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("closeBtn", closeBtn);
    v.Field("desc", desc);
}

}  // namespace vumo::cashRedPacket
