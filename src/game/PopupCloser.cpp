/*
 * Hides the pop-up on a tap; the handler holds a handle, so a tap after destruction does nothing.
 */
#include "game/PopupCloser.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UiHelpers.h"

void PopupCloser::Reflect(engine::FieldVisitor& v) {
    v.Field("closeButton", closeButton);
}

void PopupCloser::Awake() {
    engine::Handle<PopupCloser> self(this);
    vumo::uiframework::OnClick(closeButton, [self] {
        if (self) self->gameObject().SetActive(false);
    });
}
