#pragma once
// What the strategy-"C" windows and planes read from the red-packet core: the login record, the
// draw constants of the server tables, the configuration switches of the 88, 100 and slot
// draws, and the texts they show. Each read copes with a missing record or table.
#include <memory>
#include <string>

#include "cashRedPacket/core/CountData.h"

namespace vumo::cashRedPacket {

class GCNewLogin;
struct CDrawConstantTemplate;
struct RedPacketConfig;

class Red3State {
public:
    static GCNewLogin* Login();
    // The draw constants; null while the tables (or their constants) are missing.
    static const CDrawConstantTemplate* Constants();
    static int MaxSingle88DrawCount();
    static int MaxDownRedCount();
    static int MaxCapsuleCount();
    static int Max100DrawCount();
    static const RedPacketConfig& Config();

    // The 88 draw: on with its switch and sub-module for a player with a login record (the
    // record, not the finished login, so that its timers start on a fresh login).
    static bool Is88Open();
    static bool Is88Lock();
    static bool Is88UseOver();
    static int A88UnlockLevel();
    static int B100UnlockLevel();
    static bool Is100UseOver();
    // The countdown red packets of the day are all claimed or used.
    static bool IsCountDownGetOver();

    // A timer's whole seconds left; a missing timer has no time left.
    static double RemainSeconds(const std::shared_ptr<CountData>& timer);
    static std::string TimerText(const std::shared_ptr<CountData>& timer);

    // Prop counts from the server are kept to a sane range.
    static constexpr int kMaxPropCount = 999;
    static int ClampProps(double count);

    static void Track(const std::string& name);
    // Rich text shown as typed.
    static std::string Escaped(const std::string& text);
};

}  // namespace vumo::cashRedPacket
