#pragma once
// Registers the red-packet core's component types with the engine's factory.
namespace vumo::cashRedPacket {
void RegisterRedPacketCoreComponents();
}
