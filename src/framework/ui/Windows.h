#pragma once
// Windows by registered name, for modules that sit below the window classes (the red-packet
// core opens its windows this way, with records from its own headers):
//
//   Windows::Open("Red2TipsWindow", Red2TipsWindowParameterBase{.desc = text});
//
// Opening makes the window manager when there is none. A name no window is registered under is
// logged "window <name> not available" and changes nothing, so the caller goes on.
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/ui/UIOpenWindowParameterBase.h"

namespace vumo::uiframework::Windows {

// True when the window is open afterwards.
bool Open(std::string_view name, std::shared_ptr<UIOpenWindowParameterBase> param = nullptr);
template <class R>
requires(!std::is_convertible_v<R, std::shared_ptr<UIOpenWindowParameterBase>>) bool Open(
    std::string_view name, R record) {
    std::shared_ptr<UIOpenWindowParameterBase> param =
        std::make_shared<WindowParams<R>>(std::move(record));
    return Open(name, std::move(param));
}
// False when it was not open.
bool Close(std::string_view name);
bool IsOpen(std::string_view name);
// Every open window refreshes its data.
void RefreshAll();

}  // namespace vumo::uiframework::Windows
