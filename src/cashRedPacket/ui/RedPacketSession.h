#pragma once
// The red-packet windows' short ways to the running manager: the manager itself, the signed-in
// account it holds and its event tracking; each is safe before the manager or the login exists.
#include <string>

namespace vumo::cashRedPacket {
class GCNewLogin;
class GlobalRedPacketManager;
}  // namespace vumo::cashRedPacket

namespace vumo::cashRedPacket::session {

// The manager, or null before it starts and after it stops.
GlobalRedPacketManager* Manager();
// The account of the last login, or null.
GCNewLogin* Login();
// Tracks `name` through the manager; nothing without one.
void Track(const std::string& name);

}  // namespace vumo::cashRedPacket::session
