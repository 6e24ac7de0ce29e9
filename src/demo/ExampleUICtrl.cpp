#include "demo/ExampleUICtrl.h"

namespace vumo::uiframework {

void ExampleUICtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("txtLv", txtLv);
    v.Field("btnClose", btnClose);
}

}  // namespace vumo::uiframework
