/*
 * Draws a switch from a stored preference, checking it every frame and moving the knob and word
 * when it changes; it never writes the preference itself.
 */
#include "game/SettingSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

void SettingSwitch::Reflect(engine::FieldVisitor& v) {
    v.Field("key", key);
    v.Field("knob", knob);
    v.Field("state", state);
    v.Field("knobOnX", knobOnX);
    v.Field("knobOffX", knobOffX);
    v.Field("stateOnX", stateOnX);
    v.Field("stateOffX", stateOffX);
    v.Field("onText", onText);
    v.Field("offText", offText);
}

bool SettingSwitch::IsOn() const {
    return engine::PlayerPrefs::GetInt(key) == 1;
}

void SettingSwitch::Start() {
    Show(IsOn());
}

void SettingSwitch::Update() {
    // The initial -1 equals neither 0 nor 1, so the first look always draws.
    if (int(IsOn()) != shown_) Show(IsOn());
}

void SettingSwitch::Show(bool on) {
    // Recorded even if the knob or word is missing, so Update does not redraw each frame.
    shown_ = int(on);
    if (engine::GameObject* k = knob.Get())
        k->transform().anchoredPosition.x = on ? knobOnX : knobOffX;
    if (engine::Text* word = state.Get()) {
        word->text = on ? onText : offText;
        word->gameObject().transform().anchoredPosition.x = on ? stateOnX : stateOffX;
    }
}
