/*
 * Feeds hand-made SDL events into the queue and checks what Platform::Poll turns them into:
 * pointer events in canvas coordinates with y up, text, editing keys, back and quit. Each test
 * first creates a windowed renderer and polls once to empty the queue, so that the next poll sees
 * the pushed events alone. Poll replaces the contents of the same PlatformEvents, so results have
 * to be checked before the next call.
 */
#include "engine/render/Platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

TEST(Platform, TranslatesSdlEventsIntoLogicalInput) {
    auto r = Renderer::Create({.window = true});
    ASSERT_TRUE(r);
    PlatformEvents ev;
    Platform::Poll(ev, 1280);  // drain the window's own start-up events

    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    push(e);
    e.button.button = SDL_BUTTON_RIGHT;  // ignored
    push(e);
    // SDL_Event is a union, so it is cleared between kinds, or bytes of the old event would be
    // read as fields of the new one.
    e = {};
    e.type = SDL_MOUSEMOTION;  // ignored: no button held
    e.motion.x = 5;
    push(e);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.y = 1280;
    push(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 987654321;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);
    // Only the type changes, so the up event carries the same finger id and place as the down.
    e.type = SDL_FINGERUP;
    push(e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "歌");
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    push(e);
    push(e);
    e.key.keysym.sym = SDLK_ESCAPE;
    push(e);
    e = {};
    e.type = SDL_QUIT;
    push(e);

    Platform::Poll(ev, 1280);
    // Mouse down, drag, finger down and finger up; the right button and the motion with no button
    // held leave nothing.
    ASSERT_EQ(ev.pointer.size(), 4u);
    EXPECT_EQ(ev.pointer[0].type, PointerEvent::Type::Down);
    // y turns over within the height passed to Poll: 1280 - 200 = 1080.
    EXPECT_EQ(ev.pointer[0].position, Vec2(100, 1080));
    EXPECT_EQ(ev.pointer[0].pointerId, 0);
    EXPECT_EQ(ev.pointer[1].type, PointerEvent::Type::Move);
    EXPECT_EQ(ev.pointer[1].position, Vec2(5, 0));
    // SDL gives finger places as fractions of the window: 0.5 x 720 = 360 across, and 1280 - 0.25
    // x 1280 = 960 up.
    EXPECT_EQ(ev.pointer[2].position, Vec2(360, 960));
    // A finger must not share id 0 with the mouse.
    EXPECT_GE(ev.pointer[2].pointerId, 1);
    EXPECT_EQ(ev.pointer[3].type, PointerEvent::Type::Up);
    EXPECT_EQ(ev.pointer[3].pointerId, ev.pointer[2].pointerId);
    EXPECT_EQ(ev.textInput, "歌");
    EXPECT_EQ(ev.backspaces, 2);
    EXPECT_TRUE(ev.back);
    EXPECT_TRUE(ev.quit);

    Platform::Poll(ev, 1280);  // each call reports only what is new
    EXPECT_TRUE(ev.pointer.empty());
    EXPECT_FALSE(ev.quit);
}

TEST(Platform, TypingKeepsTheOrderOfTextAndEditingKeys) {
    auto r = Renderer::Create({.window = true});
    ASSERT_TRUE(r);
    PlatformEvents ev;
    Platform::Poll(ev, 1280);

    auto key = [](SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    auto text = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strcpy(e.text.text, utf8);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    text("ab");
    key(SDLK_LEFT);
    text("提现");
    key(SDLK_BACKSPACE);
    key(SDLK_DELETE);
    key(SDLK_HOME);
    key(SDLK_END);
    key(SDLK_RIGHT);
    key(SDLK_a);  // typed letters arrive as text, not as keys
    key(SDLK_RETURN);
    Platform::Poll(ev, 1280);

    using K = TextEdit::Kind;
    std::vector<std::pair<K, std::string>> got;
    // edits keeps text and keys in one sequence, which textInput and backspaces can't show: they
    // hold joined text and a bare count.
    for (const TextEdit& e : ev.edits) got.emplace_back(e.kind, e.text);
    EXPECT_EQ(got, (std::vector<std::pair<K, std::string>>{{K::Text, "ab"},
                                                           {K::Left, ""},
                                                           {K::Text, "提现"},
                                                           {K::Backspace, ""},
                                                           {K::Delete, ""},
                                                           {K::Home, ""},
                                                           {K::End, ""},
                                                           {K::Right, ""},
                                                           {K::Submit, ""}}));
    EXPECT_EQ(ev.textInput, "ab提现");
    EXPECT_EQ(ev.backspaces, 1);
    Platform::Poll(ev, 1280);
    EXPECT_TRUE(ev.edits.empty());
}

}  // namespace
}  // namespace engine
