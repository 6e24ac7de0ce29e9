#pragma once
// The red-packet module's name for the framework's byte buffer (with its Put of a length).
#include "net/ByteBuffer.h"

namespace vumo::cashRedPacket {
using Red2ByteBuffer = ZKFramework::ByteBuffer;
}  // namespace vumo::cashRedPacket
