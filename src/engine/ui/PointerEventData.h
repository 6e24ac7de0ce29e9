#pragma once
// What a pointer handler learns about the pointer, and the handler interfaces that components
// implement to receive pointer events (delivered to the nearest handler up the hierarchy).
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;       // logical units, y up
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this pointer
    int pointerId = 0;
    GameObject* pointerPress = nullptr;  // the object that received the down (or would click)
    GameObject* pointerDrag = nullptr;   // the object receiving drag events
    GameObject* pointerEnter = nullptr;  // the object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may clear this at OnInitializePotentialDrag to get drag events at once.
    bool useDragThreshold = true;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Sent to the drag handler at pointer down, before any drag starts (a scroll view stops there).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Keyboard focus: the event system's selected object gets these.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// The editing keys a text entry understands.
enum class EditKey { Delete, Left, Right, Home, End };

// Text typed while the object is selected.
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
    virtual void OnEditKey(EditKey /*key*/) {}
};

}  // namespace engine
