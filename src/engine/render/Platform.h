#pragma once
// Window events of the desktop platform, turned into engine input.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up } type;
    Vec2 position;  // logical units (720x1280), y up, origin bottom-left
    int pointerId = 0;
};

struct TextInputEvent {
    std::string_view text;
};

struct PlatformEvents {
    std::vector<PointerEvent> pointer;
    std::string textInput;   // UTF-8 typed this frame
    int backspaces = 0;
    bool quit = false;
    bool back = false;       // Escape / Android back
    int focusChange = 0;     // +1 gained, -1 lost
};

namespace Platform {
// Collects SDL events since the last call; logical coordinates follow the renderer's letterbox.
void Poll(PlatformEvents& out, int logicalHeight);
}  // namespace Platform

}  // namespace engine
