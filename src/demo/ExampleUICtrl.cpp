#include "demo/ExampleUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vumo::uiframework {

void ExampleUICtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("txtLv", txtLvRef);
    v.Field("btnClose", btnCloseRef);
}

void ExampleUICtrl::BindControls() {
    txtLv = engine::Handle<engine::Text>(txtLvRef.Get<engine::Text>());
    btnClose = engine::Handle<engine::Button>(btnCloseRef.Get<engine::Button>());
}

}  // namespace vumo::uiframework
