#pragma once
// Wiring of the strategy-"C" windows, planes, image tips, guide hand, lamp wheels and slot
// machine into the engine and the red-packet core.
namespace vumo::cashRedPacket {

// Registers the component types and the windows "Red3GetRedPacketRewardWindow",
// "Red3AutoWindow", "Red3PlayerInfoWindow", "Red3PlayerHeadInfoWindow", "Red3LogoutWindow",
// "Red3Get88Window", "Red3Get100Window", "Red3GetTenRewardWindow" and "Red3TigerWheelWindow";
// installs the manager's hooks of the 88 and 100 planes and the image tips; and resets the
// process-wide state of these windows (a new run). Safe to call again.
void RegisterRed3UiComponents();

}  // namespace vumo::cashRedPacket
