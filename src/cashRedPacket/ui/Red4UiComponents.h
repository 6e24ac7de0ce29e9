#pragma once

namespace vumo::cashRedPacket {

// The strategy-"D" windows, items and entry models, for the layouts and the window manager.
void RegisterRed4UiComponents();

}  // namespace vumo::cashRedPacket
