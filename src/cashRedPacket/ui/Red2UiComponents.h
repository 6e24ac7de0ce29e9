#pragma once
// Wiring of the strategy-"B" windows, the top bars, badges, frame animation and the shared
// flying-icon and image services into the engine and the red-packet core.
namespace vumo::cashRedPacket {

// Registers the component types with the engine's factory, hands the toast's red-point centre
// to the flying icons and installs the window openers (safe to call again).
void RegisterRed2UiComponents();
// Lets the core open, close and test the windows "Red2GetCashRewardWindow",
// "Red2GetADRewardWindow", "Red2FirstRewardWindow", "Red2GoalTipWindow", "Red2TipsWindow" and
// "Red2AutoWindow" by name. The core hands plain texts to the tips window (fixed texts and
// server tips), so its message is shown with any markup escaped.
void InstallRed2WindowOpeners();

}  // namespace vumo::cashRedPacket
