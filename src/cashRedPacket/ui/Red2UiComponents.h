#pragma once
// Wiring of the strategy-"B" windows, the top bars, badges, frame animation and the shared
// flying-icon and image services into the engine and the red-packet core.
namespace vumo::cashRedPacket {

// Registers the component types with the engine's factory and the windows
// "Red2GetCashRewardWindow", "Red2GetADRewardWindow", "Red2FirstRewardWindow",
// "Red2GoalTipWindow", "Red2TipsWindow" and "Red2AutoWindow" (which the core opens by name), and
// hands the toast's red-point centre to the flying icons (safe to call again).
void RegisterRed2UiComponents();

}  // namespace vumo::cashRedPacket
