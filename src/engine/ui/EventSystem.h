#pragma once
// Routes pointer events to UI components: finds the topmost raycast target under the pointer
// and delivers down/up/click/drag/enter/exit to the nearest handler up its hierarchy. Keeps the
// selected object (keyboard focus) and hands it typed text.
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Platform.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;

class EventSystem {
public:
    // The UI service's event system, or null when there is none.
    static EventSystem* current();

    float dragThreshold = 10;  // logical units before a press turns into a drag

    void Process(const PointerEvent& event);
    void ProcessText(std::string_view utf8);
    void ProcessBackspace();
    void ProcessSubmit();
    void ProcessEditKey(EditKey key);

    // The topmost raycast target at a logical position (y up), or null.
    GameObject* Raycast(Vec2 position);

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* go);
    // Whether a pointer is down and what it pressed.
    bool IsPointerDown(int pointerId) const;
    // Forgets every pointer (without sending up events), e.g. on focus loss.
    void Reset();

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        PointerEventData data;
        Handle<GameObject> press, drag, hover;
    };
    Pointer& PointerFor(int id);
    void UpdateHover(Pointer& p, GameObject* hit);
    void Fill(Pointer& p);
    bool RaycastNode(const GameObject& go, WalkContext ctx, const GameObject* root, Vec2 pos,
                     GameObject*& hit);

    std::vector<Pointer> pointers_;
    std::vector<Canvas*> canvases_;
    Handle<GameObject> selected_;
};

}  // namespace engine
