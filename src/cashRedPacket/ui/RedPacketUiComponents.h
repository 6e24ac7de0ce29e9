#pragma once
// Registers the red-packet windows' component types with the engine's factory.
namespace vumo::cashRedPacket {

void RegisterRedPacketUiComponents();

}  // namespace vumo::cashRedPacket
