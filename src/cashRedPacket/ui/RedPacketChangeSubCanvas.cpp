/*
 * Awake makes sure the element has a canvas with its own sorting, adding one if needed. Start then
 * launches a routine that waits for the end of the frame and calls Refresh, which takes layer and
 * order from the nearest canvas above.
 */
#include "cashRedPacket/ui/RedPacketChangeSubCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace vumo::cashRedPacket {

void RedPacketChangeSubCanvas::Awake() {
    engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    _canvas = engine::Handle<engine::Canvas>(canvas);
}

void RedPacketChangeSubCanvas::Start() {
    StartRoutine(RefreshAtEndOfFrame(), "RedPacketChangeSubCanvas.Refresh");
}

engine::Routine RedPacketChangeSubCanvas::RefreshAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Refresh();
}

void RedPacketChangeSubCanvas::Refresh() {
    engine::Canvas* top = nullptr;
    // Starts at the parent, since the element's own canvas would otherwise be found first.
    for (engine::GameObject* up = gameObject().parent(); up && !top; up = up->parent())
        top = up->GetComponent<engine::Canvas>();
    engine::Canvas* own = _canvas.Get();
    if (!top || !own) {
        engine::Log::Warning("RedPacketChangeSubCanvas: " + gameObject().name() +
                             " lies under no canvas");
        return;
    }
    _Topcanvas = engine::Handle<engine::Canvas>(top);
    own->sortingLayer = top->sortingLayer;
    // A parent order of 5 gives 15 here.
    own->sortingOrder = top->sortingOrder + kOrderAbove;
}

}  // namespace vumo::cashRedPacket
