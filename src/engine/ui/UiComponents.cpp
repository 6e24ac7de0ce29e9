// The UI's component types by the names layouts use, and the installation of the UI service.
// Kept apart from the service so the service itself does not depend on every control.
#include <memory>

#include "engine/core/ComponentFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIService.h"

namespace engine {

// Each line ties a C++ type to the string that stands for it in layouts. The two are independent:
// renaming a class leaves the layout name as it is, while editing a string changes what layouts
// have to say. A new component type needs its own line, since nothing here finds types by itself.
void RegisterUiComponents() {
    using namespace ComponentFactory;
    Register<Canvas>("Canvas");
    Register<CanvasScaler>("CanvasScaler");
    Register<CanvasGroup>("CanvasGroup");
    Register<Image>("Image");
    Register<Text>("Text");
    Register<Shadow>("Shadow");
    Register<Outline>("Outline");
    Register<RectMask2D>("RectMask2D");
    Register<Selectable>("Selectable");
    Register<Button>("Button");
    Register<Toggle>("Toggle");
    Register<ToggleGroup>("ToggleGroup");
    Register<InputField>("InputField");
    Register<Slider>("Slider");
    Register<Scrollbar>("Scrollbar");
    Register<ScrollRect>("ScrollRect");
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Register<GridLayoutGroup>("GridLayoutGroup");
    Register<LayoutElement>("LayoutElement");
    Register<ContentSizeFitter>("ContentSizeFitter");
}

// Names are registered before the service is created, so they are known by the time the caller
// holds the reference. The engine receives the service through a unique_ptr and owns it; the
// caller must not delete it, nor use the reference once the engine has dropped the service.
UIService& InstallUi(Engine& engine, Vec2 screenSize) {
    RegisterUiComponents();
    return engine.AddService(std::make_unique<UIService>(screenSize));
}

}  // namespace engine
