/*
 * Shows a choice's text and forwards its tap.
 */
#include "game/remnants/Choice.h"

void Choice::Reflect(engine::FieldVisitor& v) {
    v.Field("word", word);
    v.Field("Click", Click);
    v.Field("id", id);
}

void Choice::Awake() {
    engine::Handle<Choice> self(this);
    Click->onClick.AddListener([self] {
        // call is read at tap time, so it can be set after Awake; while it is empty, taps do
        // nothing.
        if (Choice* choice = self.Get(); choice && choice->call) choice->call(choice->id);
    });
}

void Choice::Fill(const std::string& text) {
    word->text = text;
}

void Choice::Reset() {
    word->text.clear();
}
