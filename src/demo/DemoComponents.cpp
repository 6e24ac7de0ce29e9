#include "demo/DemoComponents.h"

#include "demo/ExampleWindow.h"
#include "demo/UIFrameworkDemoStart.h"
#include "engine/core/ComponentFactory.h"
#include "framework/ui/Window.h"

void RegisterDemoComponents() {
    using engine::ComponentFactory::Register;
    using namespace vumo::uiframework;
    Register<UIFrameworkDemoStart>("UIFrameworkDemoStart");
    RegisterWindow<ExampleWindow>();
}
