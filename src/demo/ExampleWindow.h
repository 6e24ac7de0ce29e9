#pragma once
// The framework's demo: a window that shows a level number, listens to an event through its
// controller's release list and closes from its button or its mask.
#include "demo/ExampleUICtrl.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/Window.h"

namespace vumo::uiframework {

struct ExampleOpenParams {};

class ExampleWindow : public Window<ExampleWindow, ExampleUICtrl, ExampleOpenParams> {
public:
    static inline FEvent<> ExampleFEvent;

    ExampleWindow();

    void OnLoadSuccess() override;
    void Dispose() override;

    void ExampleEventExecute();
};

}  // namespace vumo::uiframework
