#pragma once
// A game window is a kept window of the window framework: UIManager builds it once from
// "Prefabs/UI/Window/<class name>" on its first show and afterwards shows and hides it.
//
//   class TipsWindow
//       : public vumo::uiframework::Window<TipsWindow, TipsWindowCtrl, TipsWindowData> {
//       void OnInit() override;  // once: ctrl()->NextBtn, ...
//       void OnShow() override;  // each show: params() is the record, or null
//   };
//   RegisterWindow<TipsWindow>(WindowType::TipsWindow);  // the one registration line
//
// The registration gives the window its name, its layout and its WindowType. Its controller
// derives GameWindowCtrl when the window fades and scales (UIManager).
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "framework/gameui/UIManager.h"
#include "framework/gameui/WindowType.h"
#include "framework/ui/Window.h"
#include "framework/util/TypeName.h"

// `name` replaces the class name for windows that stand in for another (tests).
template <class W>
void RegisterWindow(WindowType type, std::string name = std::string(TypeNameOf<W>())) {
    vumo::uiframework::RegisterKeptWindow<W>(name, engine::Str(UIManager::WindowPath, name));
    UIManager::RegisterWindowType(type, std::move(name));
}
