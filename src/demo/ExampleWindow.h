#pragma once
// The framework's demo: a window that shows a level number, listens to an event through its
// controller's release list and closes from its button or its mask.
#include "framework/ui/FEvent.h"
#include "framework/ui/UIOpenWindowParameterBase.h"
#include "framework/ui/WindowBase.h"

namespace vumo::uiframework {

class ExampleOpenParams : public UIOpenWindowParameterBase {};

class ExampleWindow : public WindowBase {
public:
    static inline FEvent<> ExampleFEvent;

    ExampleWindow();
    explicit ExampleWindow(Param param);

    void OnLoadSuccess() override;
    void Dispose() override;

    void ExampleEventExecute();
};

}  // namespace vumo::uiframework
