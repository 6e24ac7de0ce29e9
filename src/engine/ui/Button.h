#pragma once
// A button: onClick fires when the pointer comes up inside after going down inside, unless it
// was dragged or the button is not interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code (keyboard, back key); ignored when not interactable.
    void Press();
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace engine
