#pragma once
// The sliding notices of the strategy-"C" screen ("领取在线红包,抽奖次数+2"): raised counts wait
// in the manager until a window close leaves the strategy's base window uncovered, then every
// waiting count is broadcast once to the tip items and forgotten. One manager per run.
#include <map>
#include <memory>
#include <string_view>

#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

enum class Red3ImageTipType { Get88Chance = 0, Get100Chance = 1 };

class Red3ImageTipManager {
public:
    static Red3ImageTipManager& Instance();
    // Forgets the manager and its waiting counts (a new run).
    static void Reset();

    // The tip items listen here: (type, count).
    static inline vumo::uiframework::FEvent<Red3ImageTipType, int> Red3ImageTipsFEvent;

    void ShowTips(Red3ImageTipType type);
    // By name ("Get88Chance", "Get100Chance"); false for an unknown name.
    bool ShowTips(std::string_view typeName);
    // Run at every window close: shows the waiting counts once the base window is uncovered.
    static void CheckCloseWindowCheck();
    void ExecuteDic();
    int Pending(Red3ImageTipType type) const;

private:
    static void RegisterCloseAction();
    std::map<Red3ImageTipType, int> imageTipsDic;
    static inline std::unique_ptr<Red3ImageTipManager> instance_;
};

}  // namespace vumo::cashRedPacket
