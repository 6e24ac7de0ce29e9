/*
 * Pointer clicks and the "Press" message both go through Press(), which holds the only
 * interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

bool Button::OnMessage(std::string_view method, std::string_view) {
    if (method != "Press") return false;
    Press();
    return true;
}

}  // namespace engine
