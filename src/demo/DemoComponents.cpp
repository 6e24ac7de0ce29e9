#include "demo/DemoComponents.h"

#include "demo/ExampleUICtrl.h"
#include "demo/ExampleWindow.h"
#include "demo/UIFrameworkDemoStart.h"
#include "engine/core/ComponentFactory.h"
#include "framework/ui/GameUIManager.h"

void RegisterDemoComponents() {
    using engine::ComponentFactory::Register;
    using namespace vumo::uiframework;
    Register<ExampleUICtrl>("ExampleUICtrl");
    Register<UIFrameworkDemoStart>("UIFrameworkDemoStart");
    GameUIManager::RegisterWindowType<ExampleWindow>();
}
