/*
 * Connects the button, when there is one, to an OnClick with an empty body.
 */
#include "game/remnants/ExamBtn.h"

void ExamBtn::Reflect(engine::FieldVisitor& v) {
    v.Field("button", button);
}

void ExamBtn::Awake() {
    engine::Handle<ExamBtn> self(this);
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([self] {
            if (ExamBtn* btn = self.Get()) btn->OnClick();
        });
}
