#pragma once
// Controller of the framework's demo window.
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vumo::uiframework {

class ExampleUICtrl : public UICtrlBase {
public:
    engine::ObjectRef txtLvRef;
    engine::ObjectRef btnCloseRef;
    engine::Handle<engine::Text> txtLv;
    engine::Handle<engine::Button> btnClose;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::uiframework
