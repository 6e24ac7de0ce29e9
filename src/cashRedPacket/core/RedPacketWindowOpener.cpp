/*
 * Keeps three tables of callbacks keyed by window name and one refresh callback without a name,
 * and turns each request into a lookup and a call. The setters fill the tables, so a hook has to
 * be installed before the request that needs it. With a missing or empty hook, Open and IsOpen
 * answer false, while Close and RefreshAllData do nothing.
 */
#include "cashRedPacket/core/RedPacketWindowOpener.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string first.
struct Hooks {
    std::map<std::string, RedPacketWindowOpener::OpenHook, std::less<>> open;
    std::map<std::string, std::function<void()>, std::less<>> close;
    std::map<std::string, std::function<bool()>, std::less<>> isOpen;
    std::function<void()> refreshAll;
};

// Built on the first call, so hooks may be set even during the static initialisation of another
// source file.
Hooks& Current() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

// Setting a name again replaces its hook, and an empty function makes the window unavailable.
void RedPacketWindowOpener::SetOpenHook(std::string windowName, OpenHook hook) {
    Current().open[std::move(windowName)] = std::move(hook);
}

void RedPacketWindowOpener::SetCloseHook(std::string windowName, std::function<void()> hook) {
    Current().close[std::move(windowName)] = std::move(hook);
}

void RedPacketWindowOpener::SetIsOpenHook(std::string windowName, std::function<bool()> hook) {
    Current().isOpen[std::move(windowName)] = std::move(hook);
}

void RedPacketWindowOpener::SetRefreshAllHook(std::function<void()> hook) {
    Current().refreshAll = std::move(hook);
}

void RedPacketWindowOpener::ClearHooks() {
    Current() = Hooks{};
}

bool RedPacketWindowOpener::Open(std::string_view windowName, const RedPacketWindowArgs& args) {
    auto& hooks = Current().open;
    auto it = hooks.find(windowName);
    if (it == hooks.end() || !it->second) {
        engine::Log::Warning(engine::Str("window ", windowName, " not available"));
        return false;
    }
    // A copy: the hook may replace itself while it runs.
    OpenHook hook = it->second;
    hook(args);
    return true;
}

void RedPacketWindowOpener::Close(std::string_view windowName) {
    auto& hooks = Current().close;
    auto it = hooks.find(windowName);
    if (it == hooks.end() || !it->second) return;
    // Copied for the same reason as in Open: erasing or replacing the entry must not destroy the
    // function being run.
    auto hook = it->second;
    hook();
}

bool RedPacketWindowOpener::IsOpen(std::string_view windowName) {
    auto& hooks = Current().isOpen;
    auto it = hooks.find(windowName);
    return it != hooks.end() && it->second && it->second();
}

void RedPacketWindowOpener::RefreshAllData() {
    if (auto hook = Current().refreshAll) hook();
}

}  // namespace vumo::cashRedPacket
