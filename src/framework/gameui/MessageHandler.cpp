/*
 * Both public show calls go through Show, which filters repeats, writes the text and starts a Fade
 * coroutine on the chosen control. The plain and congratulation texts have separate routine
 * handles, so a new text replaces the fade of its own control and leaves the other's running. They
 * share `prevText`, which holds the last accepted text until a fade that ends clears it.
 */
#include "framework/gameui/MessageHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void MessageHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("messageText", messageText);
    v.Field("backgroundImage", backgroundImage);
    v.Field("congratText", congratText);
}

void MessageHandler::Awake() {
    instance.Publish(this);
}

void MessageHandler::OnDestroy() {
    instance.Withdraw(this);
}

void MessageHandler::ShowMessage(std::string_view text, float duration, engine::Color color) {
    Show(messageText.Get(), backgroundImage.Get(), messageRoutine_, text, duration, color);
}

void MessageHandler::ShowCongrat(std::string_view text, float duration, engine::Color color) {
    Show(congratText.Get(), nullptr, congratRoutine_, text, duration, color);
}

void MessageHandler::Show(engine::Text* control, engine::Image* backing,
                          engine::RoutineHandle& routine, std::string_view text, float duration,
                          engine::Color color) {
    // `prevText` is empty while nothing is shown, so an empty text is dropped then too. A null
    // control leaves `prevText` untouched.
    if (text == prevText || !control) return;
    prevText = std::string(text);
    control->text = prevText;
    // A fade still running on this control would hide the new text before its time.
    StopRoutine(routine);
    routine = StartRoutine(Fade(engine::Handle<engine::Text>(control),
                                engine::Handle<engine::Image>(backing), duration, color),
                           "MessageHandler.Fade");
}

engine::Routine MessageHandler::Fade(engine::Handle<engine::Text> text,
                                     engine::Handle<engine::Image> backing, float duration,
                                     engine::Color color) {
    // `t` doubles as opacity and may pass 1 on the last step, so paint clamps it. At 3 per second
    // a full fade takes about a third of a second.
    float t = 0;
    auto paint = [&] {
        float alpha = engine::Clamp01(t);
        // The handles are resolved again on each paint because the control or the backing can be
        // destroyed while the coroutine waits between frames.
        if (engine::Text* control = text.Get()) control->color = color.WithAlpha(alpha);
        if (engine::Image* image = backing.Get())
            image->color = engine::Color::Black().WithAlpha(alpha / 1.2f);
    };
    while (t < 1) {
        t += kFadeSpeed * engine::Time::deltaTime();
        paint();
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{duration};
    while (t > 0) {
        t -= kFadeSpeed * engine::Time::deltaTime();
        paint();
        co_await engine::NextFrame{};
    }
    if (engine::Text* control = text.Get()) control->color = engine::Color::White().WithAlpha(0);
    if (engine::Image* image = backing.Get()) image->color = engine::Color::Clear();
    // Lets the same text be shown again. A fade stopped by Show does not get here, so it cannot
    // erase the text that replaced it.
    prevText.clear();
}
