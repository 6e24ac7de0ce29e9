#pragma once
// The base every window derives from: it names the window's controller and parameter record
// once, and the window reads both typed.
//
//   // Red2TipsWindow.h
//   class Red2TipsWindow
//       : public Window<Red2TipsWindow, Red2TipsWindowCtrl, Red2TipsWindowParameterBase> {
//   public:
//       void OnLoadSuccess() override;  // ctrl()->confirmBtn, params()->desc, ...
//   };
//   // the module's registration, one line per window:
//   RegisterWindow<Red2TipsWindow>();
//
// RegisterWindow makes the controller known to layouts under its class name and the window to
// GameUIManager under its own, with its layout "UI/<class name>" (under the resource
// manager's prefix). A layout whose root lacks the window's controller does not open.
// RegisterKeptWindow registers a window its owner builds once and then shows and hides (the
// game-side windows, RegisterWindow<X>(WindowType) in framework/gameui/GameWindow.h).
#include <string>
#include <type_traits>

#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/UIOpenWindowParameterBase.h"
#include "framework/ui/WindowBase.h"
#include "framework/util/TypeName.h"

namespace vumo::uiframework {

// Params void: the window takes no record.
template <class Self, class CtrlT = UICtrlBase, class ParamsT = void>
class Window : public WindowBase {
public:
    static_assert(std::is_base_of_v<UICtrlBase, CtrlT>, "a window's controller derives UICtrlBase");
    using Ctrl = CtrlT;
    using Params = ParamsT;
    using WindowBase::WindowBase;

    // The layout root's controller, while the layout lives.
    Ctrl* ctrl() const { return static_cast<Ctrl*>(CtrlBase()); }
    // The record the window was opened with; null when it was opened without one.
    const Params* params() const requires(!std::is_void_v<ParamsT>) {
        // A record that is a parameter base itself (the game windows' records) comes as it is.
        if constexpr (std::is_base_of_v<UIOpenWindowParameterBase, Params>)
            return dynamic_cast<const Params*>(OpenParam().get());
        else {
            auto* holder = dynamic_cast<const WindowParams<Params>*>(OpenParam().get());
            return holder ? &holder->value : nullptr;
        }
    }

protected:
    UICtrlBase* FindCtrl(engine::GameObject& root) const override {
        return root.GetComponent<Ctrl>();
    }
    std::string CtrlName() const override { return std::string(TypeNameOf<Ctrl>()); }
};

// `name` replaces the class name for windows that stand in for another (tests).
template <class W>
void RegisterWindow(std::string name = std::string(TypeNameOf<W>())) {
    using C = typename W::Ctrl;
    if constexpr (!std::is_same_v<C, UICtrlBase>)
        engine::ComponentFactory::Register<C>(std::string(TypeNameOf<C>()));
    GameUIManager::RegisterWindowType<W>(std::move(name));
}

template <class W>
void RegisterKeptWindow(std::string name, std::string layout) {
    using C = typename W::Ctrl;
    if constexpr (!std::is_same_v<C, UICtrlBase>)
        engine::ComponentFactory::Register<C>(std::string(TypeNameOf<C>()));
    GameUIManager::RegisterKeptWindowType<W>(std::move(name), std::move(layout));
}

}  // namespace vumo::uiframework
