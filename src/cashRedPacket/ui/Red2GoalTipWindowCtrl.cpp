#include "cashRedPacket/ui/Red2GoalTipWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2GoalTipWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("desc", desc);
    v.Field("closeBtn", closeBtn);
}

}  // namespace vumo::cashRedPacket
