/*
 * Runs the UI's frame: queued input goes to the event system in PreUpdate, layout is rebuilt in
 * LateUpdate, and Render draws the canvases if the picture changed. Pointer events wait in a queue
 * stamped with the frame they are due in, which lets Tap and Drag play a gesture over coming
 * frames; text and key edits wait in a separate list and run after that frame's pointer events.
 * Drawing walks each canvas's tree into a draw list and compares it with the last one drawn, so
 * drawnList_ has to match what is on the screen.
 */
#include "engine/ui/UIService.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UIService::UIService(Vec2 screenSize) : screenSize_(screenSize) {}
UIService::~UIService() = default;

UIService* UIService::Find() {
    return Engine::Exists() ? Engine::Get().GetService<UIService>() : nullptr;
}

void UIService::Enqueue(PointerEvent e, int frame) {
    // PreUpdate takes due events from the front, so frames must not decrease. At frame 10, a drag
    // over 3 frames ends with its Up at 15; a tap queued right after it is moved from 11 to 15.
    if (!queue_.empty()) frame = std::max(frame, queue_.back().frame);
    queue_.push_back({e, frame});
}

void UIService::InjectPointer(PointerEvent event) {
    Enqueue(event, frame_ + 1);
}

void UIService::InjectText(std::string_view utf8) {
    if (!utf8.empty()) textOps_.push_back({TextOp::Kind::Text, std::string(utf8)});
}

void UIService::InjectBackspace(int count) {
    for (int i = 0; i < count; ++i) textOps_.push_back({TextOp::Kind::Backspace, {}});
}

void UIService::InjectSubmit() {
    textOps_.push_back({TextOp::Kind::Submit, {}});
}

void UIService::InjectEditKey(EditKey key) {
    textOps_.push_back({TextOp::Kind::Key, {}, key});
}

void UIService::InjectPlatformEvents(const PlatformEvents& events) {
    if (events.redraw) RequestRedraw();
    for (const PointerEvent& e : events.pointer) InjectPointer(e);
    for (const TextEdit& edit : events.edits) {
        switch (edit.kind) {
            case TextEdit::Kind::Text:
                InjectText(edit.text);
                break;
            case TextEdit::Kind::Backspace:
                InjectBackspace();
                break;
            case TextEdit::Kind::Submit:
                InjectSubmit();
                break;
            case TextEdit::Kind::Delete:
                InjectEditKey(EditKey::Delete);
                break;
            case TextEdit::Kind::Left:
                InjectEditKey(EditKey::Left);
                break;
            case TextEdit::Kind::Right:
                InjectEditKey(EditKey::Right);
                break;
            case TextEdit::Kind::Home:
                InjectEditKey(EditKey::Home);
                break;
            case TextEdit::Kind::End:
                InjectEditKey(EditKey::End);
                break;
        }
    }
    if (events.back) InjectBack();
}

Vec2 UIService::CenterOf(const GameObject& go) {
    const RectTransform& rt = go.transform();
    return rt.LocalToWorld().Apply(rt.rect().Center());
}

bool UIService::CheckTarget(GameObject* go, Vec2& at, const char* what) {
    if (!go || !go->activeInHierarchy()) {
        Log::Warning(
            Format("{0}: {1} is missing or inactive", what, go ? go->Path() : std::string("null")));
        return false;
    }
    RebuildLayout();  // aim where the object will be drawn
    at = CenterOf(*go);
    // Checked before anything is queued, so a covered target makes Tap and Drag fail with a
    // warning instead of pressing whatever lies on top.
    GameObject* hit = HitTest(at);
    // The object itself, a part of it, or (when it is no raycast target) the one it is part of.
    if (hit && (hit == go || hit->IsChildOf(go) || go->IsChildOf(hit))) return true;
    Log::Warning(Format("{0}: {1} at ({2}, {3}) would hit {4}", what, go->Path(), at.x, at.y,
                        hit ? hit->Path() : std::string("nothing")));
    return false;
}

bool UIService::Tap(GameObject* go) {
    Vec2 at;
    if (!CheckTarget(go, at, "Tap")) return false;
    // Both fall due in the same frame, and the queue keeps Down ahead of Up.
    Enqueue({PointerEvent::Type::Down, at, 0}, frame_ + 1);
    Enqueue({PointerEvent::Type::Up, at, 0}, frame_ + 1);
    return true;
}

bool UIService::Tap(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        Log::Warning("Tap: no active object at " + std::string(path));
        return false;
    }
    return Tap(go);
}

bool UIService::Drag(GameObject* go, Vec2 delta, int frames) {
    Vec2 at;
    if (!CheckTarget(go, at, "Drag")) return false;
    // Guarantees at least one move and no division by zero below.
    frames = std::max(1, frames);
    int f = frame_ + 1;
    Enqueue({PointerEvent::Type::Down, at, 0}, f);
    // With delta (100, 0) and 4 frames the moves land at 25, 50, 75 and 100, one per frame from f
    // + 1, and Up follows at f + 5.
    for (int i = 1; i <= frames; ++i)
        Enqueue({PointerEvent::Type::Move, at + delta * (float(i) / frames), 0}, f + i);
    Enqueue({PointerEvent::Type::Up, at + delta, 0}, f + frames + 1);
    return true;
}

void UIService::UpdateRootCanvases() {
    for (Canvas* c : Canvas::All()) {
        if (!c->isRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
            scaler->Apply(screenSize_);
            continue;
        }
        RectTransform& rt = c->transform();
        // With the anchors on one point, sizeDelta is the canvas's whole size, not an addition to
        // its parent's.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.sizeDelta = screenSize_;
        rt.localScale = {1, 1, 1};
        rt.localEulerZ = 0;
        rt.SetPosition({0, 0, 0});  // a root canvas covers the screen wherever it hangs
    }
}

void UIService::RebuildLayout() {
    UpdateRootCanvases();
    LayoutRebuilder::RebuildAll();
}

void UIService::PreUpdate() {
    // Advanced first, so events queued for frame_ + 1 since the last update are due now.
    ++frame_;
    UpdateRootCanvases();
    if (backPending_) {
        // Cleared before the call, so the flag survives to the next frame if a handler sets it
        // again.
        backPending_ = false;
        onBack.Invoke();
    }
    size_t due = 0;
    while (due < queue_.size() && queue_[due].frame <= frame_) ++due;
    if (due > 0) {
        // Handlers may queue more input; they see it next frame.
        processing_.assign(queue_.begin(), queue_.begin() + long(due));
        queue_.erase(queue_.begin(), queue_.begin() + long(due));
        for (const Queued& q : processing_) events_.Process(q.event);
        processing_.clear();
    }
    if (!textOps_.empty()) {
        // Swapping leaves textOps_ empty, since textProcessing_ was cleared last time; edits
        // injected by handlers land there and wait for the next frame.
        std::swap(textOps_, textProcessing_);
        for (const TextOp& op : textProcessing_) {
            switch (op.kind) {
                case TextOp::Kind::Text:
                    events_.ProcessText(op.text);
                    break;
                case TextOp::Kind::Backspace:
                    events_.ProcessBackspace();
                    break;
                case TextOp::Kind::Submit:
                    events_.ProcessSubmit();
                    break;
                case TextOp::Kind::Key:
                    events_.ProcessEditKey(op.key);
                    break;
            }
        }
        textProcessing_.clear();
    }
}

void UIService::LateUpdate() {
    RebuildLayout();
}

void UIService::DrawNode(const GameObject& go, WalkContext ctx, const GameObject* root,
                         DrawList& list) {
    // ctx is this call's own copy, so what is changed in it here reaches the children but not the
    // siblings.
    if (!CanvasWalk::Enter(go, ctx, root)) return;
    Rect screenClip;
    const Rect* clip = nullptr;
    if (ctx.clipped) {
        // The walk counts y upwards, the screen clip downwards from the top: on a screen 1080
        // high, y 100 and height 200 give 1080 - 300 = 780.
        screenClip = {ctx.clip.x, screenSize_.y - (ctx.clip.y + ctx.clip.height), ctx.clip.width,
                      ctx.clip.height};
        clip = &screenClip;
    }
    // Zero alpha skips only this object's graphics; its children are still visited.
    if (ctx.alpha > 0) {
        for (auto& c : go.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            // Whatever the masks hide entirely costs nothing (long scroll lists).
            if (ctx.clipped &&
                !CanvasWalk::Overlaps(ctx.clip,
                                      CanvasWalk::WorldBounds(ctx.world, go.transform().rect())))
                continue;
            g->AddToDrawList(list, ctx.world, screenSize_.y, clip, ctx.alpha);
        }
    }
    for (auto& child : go.children()) DrawNode(*child, ctx, root, list);
}

void UIService::BuildDrawList(DrawList& list) {
    list.Clear();
    UpdateRootCanvases();
    CanvasWalk::Collect(canvases_);
    for (Canvas* c : canvases_) {
        const GameObject& root = c->gameObject();
        DrawNode(root, CanvasWalk::ContextAbove(root), &root, list);
    }
}

void UIService::Render() {
    if (!renderer_) return;
    BuildDrawList(drawList_);
    // A frame that looks like the last one is not drawn again: a still screen costs no drawing.
    if (!redraw_ && drawnList_.SameAs(drawList_)) return;
    // A renderer that keeps its picture redraws only where the two frames differ: a small
    // moving element costs its own area, not the screen.
    Rect area;
    // A requested redraw is never partial, and area is used only when Damage returned true.
    const bool partial =
        !redraw_ && renderer_->KeepsPicture() && drawnList_.Damage(drawList_, area);
    redraw_ = false;
    if (partial) renderer_->SetDrawArea(&area);
    renderer_->Begin(clearColor);
    renderer_->Draw(drawList_);
    renderer_->Present();
    // area is a local, so the renderer must not keep its address past this call.
    if (partial) renderer_->SetDrawArea(nullptr);
    // Remembered only after a draw; skipped frames leave the last drawn list as the basis for
    // comparison.
    drawnList_.CopyFrom(drawList_);
}

void UIService::Shutdown() {
    events_.Reset();
    queue_.clear();
    textOps_.clear();
}

}  // namespace engine
