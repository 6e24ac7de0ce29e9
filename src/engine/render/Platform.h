#pragma once
// Window events of the desktop platform, turned into engine input.
#include <string>
#include <string_view>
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

// One step of typing, in the order the keys and text arrived.
struct TextEdit {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Submit } kind;
    std::string text{};  // UTF-8, for Text (the platform's text input, CJK included)
};

struct PlatformEvents {
    std::vector<PointerEvent> pointer;
    std::string textInput;  // UTF-8 typed this frame
    int backspaces = 0;
    std::vector<TextEdit> edits;  // text and editing keys in arrival order
    bool quit = false;
    bool back = false;    // Escape / Android back
    int focusChange = 0;  // +1 gained, -1 lost
    bool redraw = false;  // the window was exposed or resized: draw it again
};

namespace Platform {
// Replaces `out` with the SDL events since the last call (keeping its capacity); logical
// coordinates follow the renderer's letterbox. The mouse is pointer 0 (moves only while the
// left button is held); touches are pointers 1 and up.
void Poll(PlatformEvents& out, int logicalHeight, int logicalWidth = 720);
}  // namespace Platform

}  // namespace engine
