#pragma once
// Base of the interactive controls: an interactable flag (also gated by canvas groups) and a
// colour-tint transition of a target graphic for the normal, highlighted, pressed and disabled
// states.
#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ObjectRef targetGraphic;  // the graphic on this object when empty
    Color normalColor = Color::White();
    Color highlightedColor = Color::Rgba8(245, 245, 245);
    Color pressedColor = Color::Rgba8(200, 200, 200);
    Color disabledColor = Color::Rgba8(200, 200, 200, 128);
    float colorMultiplier = 1;

    // Own flag, enabled, and every canvas group above allowing interaction.
    bool IsInteractable() const;
    bool isPointerDown() const { return down_; }
    bool isPointerInside() const { return inside_; }
    State currentState() const;
    Graphic* target() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTransition(); }

protected:
    void ApplyTransition();

private:
    bool down_ = false;
    bool inside_ = false;
};

}  // namespace engine
