/*
 * Drains SDL's event queue into one frame's worth of engine input. Poll first empties the caller's
 * record, then translates event by event: mouse and finger events become pointer events with y
 * flipped upwards, while typing goes both into plain totals and into an ordered list of edits. A
 * table that lives across calls gives fingers their small ids, so a finger keeps its id from one
 * frame to the next.
 */
#include "engine/render/Platform.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

// SDL finger ids are arbitrary 64-bit values; the UI gets small pointer ids, reused once a
// finger lifts.
class FingerTable {
public:
    // Finds the finger's id or takes a slot for it. Ids start at 1 because the mouse is 0; with
    // all ten slots held, the result is 11, which Release ignores.
    int Pointer(SDL_FingerID finger) {
        int free = -1;
        for (int i = 0; i < kSlots; ++i) {
            // The search goes on past a free slot, since the finger may sit in a later one: if
            // fingers 1 and 2 are down and 1 lifts, the next move of 2 must still give 2.
            if (used_[i] && fingers_[i] == finger) return i + 1;
            if (!used_[i] && free < 0) free = i;
        }
        if (free < 0) return kSlots + 1;
        used_[free] = true;
        fingers_[free] = finger;
        return free + 1;
    }
    void Release(int pointer) {
        if (pointer >= 1 && pointer <= kSlots) used_[pointer - 1] = false;
    }

private:
    static constexpr int kSlots = 10;
    SDL_FingerID fingers_[kSlots] = {};
    bool used_[kSlots] = {};
};

// An empty result means the key edits nothing; printable characters come through SDL_TEXTINPUT
// instead.
std::optional<TextEdit::Kind> EditKind(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return TextEdit::Kind::Backspace;
        case SDLK_DELETE:
            return TextEdit::Kind::Delete;
        case SDLK_LEFT:
            return TextEdit::Kind::Left;
        case SDLK_RIGHT:
            return TextEdit::Kind::Right;
        case SDLK_HOME:
            return TextEdit::Kind::Home;
        case SDLK_END:
            return TextEdit::Kind::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TextEdit::Kind::Submit;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Platform::Poll(PlatformEvents& out, int logicalHeight, int logicalWidth) {
    out.pointer.clear();
    out.textInput.clear();
    out.backspaces = 0;
    out.edits.clear();
    out.quit = out.back = out.redraw = false;
    out.focusChange = 0;
    // SDL counts y from the top: with a height of 1280, y = 100 becomes 1180.
    auto flip = [&](float x, float y) { return Vec2{x, float(logicalHeight) - y}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as fingers; SDL's mouse copies of them would double up.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                out.pointer.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down
                                                                     : PointerEvent::Type::Up,
                                       flip(float(e.button.x), float(e.button.y)), 0});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK))
                    break;
                out.pointer.push_back(
                    {PointerEvent::Type::Move, flip(float(e.motion.x), float(e.motion.y)), 0});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                            : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                     : PointerEvent::Type::Move;
                // Static, so that ids outlast a single Poll.
                static FingerTable fingers;
                int id = fingers.Pointer(e.tfinger.fingerId);
                // The slot is freed after the id is looked up, so the Up event still carries the
                // finger's own id.
                if (type == PointerEvent::Type::Up) fingers.Release(id);
                out.pointer.push_back(
                    {type,
                     flip(e.tfinger.x * float(logicalWidth), e.tfinger.y * float(logicalHeight)),
                     id});
                break;
            }
            case SDL_TEXTINPUT:
                out.textInput += e.text.text;
                out.edits.push_back({TextEdit::Kind::Text, e.text.text});
                break;
            case SDL_KEYDOWN:
                // A backspace is reported twice, as a count and as an edit; a consumer should use
                // one of the two.
                if (e.key.keysym.sym == SDLK_BACKSPACE) ++out.backspaces;
                if (auto kind = EditKind(e.key.keysym.sym)) out.edits.push_back({*kind});
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    out.back = true;
                break;
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // With several focus events in one poll the last one wins.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusChange = 1;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusChange = -1;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    out.redraw = true;
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
