/*
 * Reports the binding window's five control references to a field visitor by name, after calling
 * the base class's version.
 */
#include "cashRedPacket/ui/Red2BindWXWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2BindWXWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("bindBtn", bindBtn);
    v.Field("yinsiBtn", yinsiBtn);
    v.Field("xieyiBtn", xieyiBtn);
    v.Field("closeBtn", closeBtn);
    v.Field("xieYitips", xieYitips);
}

}  // namespace vumo::cashRedPacket
