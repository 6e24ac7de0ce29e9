#pragma once
// Controller of the framework's demo window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::uiframework {

class ExampleUICtrl : public UICtrlBase {
public:
    engine::Ref<engine::Text> txtLv;
    engine::Ref<engine::Button> btnClose;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::uiframework
