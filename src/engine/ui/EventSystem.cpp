/*
 * Turns pointer events into handler calls on the object under the pointer, and typed input into
 * calls on the selected object. Process updates the position, raycasts and settles hover before it
 * handles the down, move or up, so those handlers see the current position and hover target. What
 * a pointer presses, drags and hovers is kept between events as handles, because handlers may
 * destroy objects; Fill copies them into the event data before handlers run. The raycast goes
 * backwards through canvases, children and components, so the last one that qualifies wins.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIService.h"

namespace engine {
namespace {

// The first object from `go` upwards with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent()) {
        // An inactive object is passed over without ending the walk, since an ancestor may still
        // be active and take the event.
        if (!g->activeInHierarchy()) continue;
        for (auto& c : g->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return g;
    }
    return nullptr;
}

// Calls every enabled I on `go`; false when there was none. Handlers may change the tree, so
// components are re-read by index.
template <class I, class F>
bool Execute(GameObject* go, F&& call) {
    if (!go) return false;
    // The call may destroy `go`, so the loop tests this handle before it touches the component
    // list again.
    Handle<GameObject> alive(go);
    bool any = false;
    for (size_t i = 0; alive && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) {
            call(*h);
            any = true;
        }
    }
    return any;
}

// Runs the handlers on the nearest object that has them and returns that object, or null; the down
// case stores it as the pressed object.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* target = FindHandler<I>(go);
    if (target) Execute<I>(target, call);
    return target;
}

}  // namespace

EventSystem* EventSystem::current() {
    UIService* ui = UIService::Find();
    return ui ? &ui->events() : nullptr;
}

// Finds the pointer's state or adds it on first use. The reference points into pointers_, so it
// holds only until that vector grows or is cleared.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

void EventSystem::Fill(Pointer& p) {
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
    p.data.pointerEnter = p.hover.Get();
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    GameObject* old = p.hover.Get();
    // Moving within the same object sends no enter or exit.
    if (old == hit) return;
    // Exit the old chain and enter the new one below their common ancestor.
    GameObject* common = nullptr;
    // With siblings A and B under P, going from A to B finds P: A gets the exit, B the enter, and
    // P neither. If nothing is hit, common stays null and the whole old chain is exited.
    for (GameObject* a = old; a && !common; a = a->parent())
        if (hit == a || (hit && hit->IsChildOf(a))) common = a;
    // Stored before the calls, so exit handlers already see the new target in pointerEnter.
    p.hover = hit;
    Fill(p);
    for (GameObject* g = old; g && g != common; g = g->parent())
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    for (GameObject* g = hit; g && g != common; g = g->parent())
        Execute<IPointerEnterHandler>(g,
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Process(const PointerEvent& e) {
    Pointer& p = PointerFor(e.pointerId);
    PointerEventData& d = p.data;
    d.delta = e.position - d.position;
    d.position = e.position;
    GameObject* hit = Raycast(e.position);
    UpdateHover(p, hit);

    switch (e.type) {
        case PointerEvent::Type::Down: {
            // A press is not a movement: the pointer may have jumped here since its last event.
            d.delta = {};
            d.pressPosition = e.position;
            d.dragging = false;
            d.eligibleForClick = true;
            // Restored on each press, so turning the threshold off lasts for one press.
            d.useDragThreshold = true;
            p.down = true;
            // Pressing anything but the selected object takes the focus away.
            if (GameObject* sel = selected_.Get(); sel && FindHandler<ISelectHandler>(hit) != sel)
                SetSelected(nullptr);
            p.press = nullptr;
            p.drag = FindHandler<IDragHandler>(hit);
            Fill(p);
            GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
                hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            // With no down handler, the nearest click handler counts as pressed; without this,
            // objects that only handle clicks would not get one.
            if (!press) press = FindHandler<IPointerClickHandler>(hit);
            p.press = press;
            Fill(p);
            Execute<IInitializePotentialDragHandler>(
                p.drag.Get(),
                [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
            break;
        }
        case PointerEvent::Type::Move: {
            // With nothing held down, a move only updates hover, which is already done above.
            if (!p.down) break;
            Fill(p);
            if (!d.dragging) {
                float moved = (d.position - d.pressPosition).Length();
                // With a threshold of 10, a move of 6 starts no drag. With useDragThreshold off it
                // does start one, yet the click survives if the pressed object is also the dragged
                // one; from 10 on the click is lost.
                bool past = d.useDragThreshold ? moved >= dragThreshold : moved > 0;
                if (past) {
                    // A drag is never a click.
                    if (moved >= dragThreshold) d.eligibleForClick = false;
                    if (GameObject* drag = p.drag.Get()) {
                        d.dragging = true;
                        Execute<IBeginDragHandler>(drag,
                                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                        // When another object takes the drag, such as a scrolling parent of a
                        // pressed button, the pressed one gets its up now. Clearing p.press keeps
                        // the final Up from sending a second.
                        if (GameObject* press = p.press.Get(); press && press != drag) {
                            Execute<IPointerUpHandler>(
                                press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                            d.eligibleForClick = false;
                            p.press = nullptr;
                        }
                    }
                }
            } else if ((d.position - d.pressPosition).Length() >= dragThreshold) {
                // A drag that began below the threshold loses its click once it gets this far from
                // the press point.
                d.eligibleForClick = false;
            }
            Fill(p);
            if (d.dragging)
                Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
            break;
        }
        case PointerEvent::Type::Up: {
            if (!p.down) break;
            // The release itself may be the first event this far away, so the distance is tested
            // here too.
            if ((d.position - d.pressPosition).Length() >= dragThreshold)
                d.eligibleForClick = false;
            Fill(p);
            GameObject* press = p.press.Get();
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // The release must resolve to the pressed object: letting go over a button's child
            // label still clicks the button, letting go elsewhere does not.
            if (press && d.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
                Execute<IPointerClickHandler>(
                    press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
            if (d.dragging)
                Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
            // Cleared after the up, click and end-drag calls, so those handlers still see the drag
            // and its objects.
            p.down = false;
            d.dragging = false;
            d.eligibleForClick = false;
            p.press = nullptr;
            p.drag = nullptr;
            Fill(p);
            break;
        }
    }
}

// With nothing selected the text is dropped, as Execute accepts null; the other keyboard calls
// work the same way.
void EventSystem::ProcessText(std::string_view utf8) {
    Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::ProcessBackspace() {
    Execute<ITextInputHandler>(selected_.Get(), [](ITextInputHandler& h) { h.OnBackspace(); });
}

void EventSystem::ProcessEditKey(EditKey key) {
    Execute<ITextInputHandler>(selected_.Get(), [key](ITextInputHandler& h) { h.OnEditKey(key); });
}

void EventSystem::ProcessSubmit() {
    Execute<ITextInputHandler>(selected_.Get(), [](ITextInputHandler& h) { h.OnSubmit(); });
}

void EventSystem::SetSelected(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // Changed before OnDeselect runs, so a handler that asks for the selection gets the new one.
    selected_ = go;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // If OnDeselect selected something else, that nested call has already notified it, and `go`
    // must not be told it is selected.
    if (selected_.Get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerDown(int pointerId) const {
    for (auto& p : pointers_)
        if (p.id == pointerId) return p.down;
    return false;
}

// Hover is forgotten without exit events too, while the selection stays.
void EventSystem::Reset() {
    pointers_.clear();
}

// Depth-first search in which children are tried before the node's own graphics. `ctx` is passed
// by value, so what Enter changes for one branch does not leak into its siblings.
bool EventSystem::RaycastNode(const GameObject& go, WalkContext ctx, const GameObject* root,
                              Vec2 pos, GameObject*& hit) {
    if (!CanvasWalk::Enter(go, ctx, root)) return false;
    if (ctx.clipped && !ctx.clip.Contains(pos)) return false;  // nothing below can be hit
    auto& children = go.children();
    for (size_t i = children.size(); i-- > 0;)
        if (RaycastNode(*children[i], ctx, root, pos, hit)) return true;
    // Tested after the children, so it rules out this node's own graphics, not hits already found
    // below it.
    if (!ctx.blocksRaycasts) return false;
    auto& comps = go.components();
    for (size_t i = comps.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(comps[i].get());
        if (!g || !g->raycastTarget || !g->enabled()) continue;
        // The position is taken back through the world matrix, so rotated and scaled graphics are
        // tested in their own space.
        if (g->HitsLocal(ctx.world.Inverse().Apply(pos))) {
            hit = const_cast<GameObject*>(&go);
            return true;
        }
    }
    return false;
}

GameObject* EventSystem::Raycast(Vec2 pos) {
    // Root canvases are brought up to date first, so the hit test does not use stale ones.
    if (UIService* ui = UIService::Find()) ui->UpdateRootCanvases();
    CanvasWalk::Collect(canvases_);
    for (size_t i = canvases_.size(); i-- > 0;) {
        const GameObject& root = canvases_[i]->gameObject();
        WalkContext ctx = CanvasWalk::ContextAbove(root);
        GameObject* hit = nullptr;
        if (RaycastNode(root, ctx, &root, pos, hit)) return hit;
    }
    return nullptr;
}

}  // namespace engine
