#pragma once
// How the module's core opens its windows without knowing them: the window module installs one
// hook per window class name ("Red2TipsWindow", "Red4AutoWindow", ...). A window without a hook
// is logged as not available and the caller goes on.
#include <functional>
#include <string>
#include <string_view>

#include "cashRedPacket/core/RedPacketEnums.h"

namespace vumo::cashRedPacket {

// What the core hands to a window it opens; each window reads the fields it needs.
struct RedPacketWindowArgs {
    std::string message;     // text of tips and reward windows
    std::string buttonText;  // confirm button text
    std::function<void()> closeAction;
    double money = 0;
    int bonusType = 0;
    DoubleRewardType rewardType = DoubleRewardType::None;
    double extraMoney = 0;
    bool isShowNative = false;
    // The strategy-"D" lucky packet sends the pass itself.
    int maxPassId = 0;
    int playerLevel = 0;
    std::function<void()> failAction;
};

class RedPacketWindowOpener {
public:
    using OpenHook = std::function<void(const RedPacketWindowArgs&)>;

    static void SetOpenHook(std::string windowName, OpenHook hook);
    static void SetCloseHook(std::string windowName, std::function<void()> hook);
    static void SetIsOpenHook(std::string windowName, std::function<bool()> hook);
    // Asks every open window to refresh its data.
    static void SetRefreshAllHook(std::function<void()> hook);
    static void ClearHooks();

    // False when no window of that name is available.
    static bool Open(std::string_view windowName, const RedPacketWindowArgs& args = {});
    static void Close(std::string_view windowName);
    static bool IsOpen(std::string_view windowName);
    static void RefreshAllData();
};

}  // namespace vumo::cashRedPacket
