#include "framework/startup/FoundationComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/ui/UIFEventAutoRelease.h"

void RegisterFoundationComponents() {
    engine::ComponentFactory::Register<MainThreadDispatcher>("MainThreadDispatcher");
    engine::ComponentFactory::Register<vumo::uiframework::UIFEventAutoRelease>(
        "UIFEventAutoRelease");
}
