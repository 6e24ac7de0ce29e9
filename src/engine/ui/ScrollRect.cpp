/*
 * Moves a content rectangle inside a view and keeps scrollbars and listeners in step with it.
 * Drags, scroll steps and normalized positions change the content's anchoredPosition straight
 * away; LateUpdate then applies spring-back and inertia, derives the drag velocity and reports
 * changes. UpdateBounds has to run before viewBounds_ or contentBounds_ is read, because
 * CalculateOffset and the position arithmetic work on these cached boxes, both in the view's local
 * space. Scrollbars feed back through SetNormalizedPosition, and updatingScrollbars_ keeps that
 * from becoming a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Reflect pairs these names with MovementType, so they follow the order of the enum.
constexpr const char* kMovementNames[] = {"Unrestricted", "Elastic", "Clamped"};

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Max(const Rect& r, int axis) {
    return axis == 0 ? r.x + r.width : r.y + r.height;
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// How far content dragged past its edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: 100 units past the edge of a 200 unit
    // view show as about 43.
    float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// Critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would pass the target ends exactly on it with no velocity left, so the spring
    // never swings to the other side.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = dt > 0 ? (out - originalTo) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    GameObject* g = content.Get();
    return g ? &g->transform() : nullptr;
}

RectTransform& ScrollRect::View() const {
    GameObject* g = viewport.Get();
    return g ? g->transform() : transform();
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    viewBounds_ = view.rect();
    RectTransform* c = Content();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // The content's rectangle is carried into the view's local space, so the two boxes can be
    // compared directly even when the content is moved or scaled.
    Matrix2D toView = view.WorldToLocal() * c->LocalToWorld();
    Rect b = CanvasWalk::WorldBounds(toView, c->rect());
    // Content smaller than the view behaves as if it filled it, kept about its pivot.
    Vec2 size = b.Size(), centre = b.Center();
    for (int a = 0; a < 2; ++a) {
        float excess = Size(viewBounds_, a) - At(size, a);
        if (excess > 0) {
            // With pivot y 1, content spanning 0..100 in a 300 high view has an excess of 200; its
            // centre drops from 50 to -50 and the box becomes -200..100, so the top edge stays
            // put.
            At(centre, a) -= excess * ((a == 0 ? c->pivot.x : c->pivot.y) - 0.5f);
            At(size, a) = Size(viewBounds_, a);
        }
    }
    contentBounds_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Returns the correction that would close the gap between content and view edges if the content
// moved by `delta`; zero means no gap, a locked axis or unrestricted movement. For a view at
// -300..0 and content at -500..0, a y delta of -50 leaves the top at -50, so the correction is
// +50. The 0.001 margins keep rounding noise from counting as a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float d = a == 0 ? delta.x : delta.y;
        float lo = Min(contentBounds_, a) + d, hi = Max(contentBounds_, a) + d;
        float maxOffset = Max(viewBounds_, a) - hi;
        float minOffset = Min(viewBounds_, a) - lo;
        float& o = At(offset, a);
        if (a == 0) {
            if (minOffset < -0.001f)
                o = minOffset;
            else if (maxOffset > 0.001f)
                o = maxOffset;
        } else {
            // Vertical content is anchored at its top: the top edge wins.
            if (maxOffset > 0.001f)
                o = maxOffset;
            else if (minOffset < -0.001f)
                o = minOffset;
        }
    }
    return offset;
}

// Locked axes keep their present coordinate here, so callers may pass a full position without
// checking the flags. Bounds are refreshed after a move because later code in the same frame reads
// them.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = Content();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !Content()) return;
    UpdateBounds();
    // From where the press was, so the content stays under the finger.
    pointerStartLocal_ = View().WorldToLocal().Apply(data.pressPosition);
    // Every drag event is measured from this fixed start, not from the previous event, so the
    // rubber band effect doesn't compound.
    contentStartPosition_ = Content()->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled() || !Content()) return;
    Vec2 local = View().WorldToLocal().Apply(data.position);
    UpdateBounds();
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // contentBounds_ describes the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    Vec2 offset = CalculateOffset(position - Content()->anchoredPosition);
    position += offset;
    // Adding the offset has put the content exactly on its edge; subtracting the damped part lets
    // it show past the edge again. Dragged 100 too far in a 200 unit view, it ends about 43
    // beyond.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate carries the content on after release.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::Scroll(Vec2 delta) {
    if (!Content()) return;
    UpdateBounds();
    // The content's y axis points up, so a positive step has to lower its position.
    delta.y = -delta.y;
    // With a single scrolling axis the stronger component drives it: a step of (3, 1) on a
    // vertical-only view moves the content by 3 times the sensitivity in y.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vec2 position = Content()->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - Content()->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    // Scrollbar references are checked every frame, so a changed reference is picked up without a
    // separate call.
    SyncScrollbars();
    RectTransform* c = Content();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{})) && dt > 0) {
        Vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float& v = At(velocity_, a);
            // Past an edge the spring takes over from inertia but continues with the same
            // velocity, so a fling runs smoothly into the edge. Speeds under one unit per second
            // are cut to zero so that movement really ends.
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float cur = At(position, a);
                At(position, a) = SmoothDamp(cur, cur + At(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 is down to 135 after one second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        // Inertia may have carried the content past an edge, so the correction is worked out again
        // for the new position.
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the last stored position here, so this must come before it is
        // updated below. Blending by dt * 10, about a sixth at 60 frames per second, evens out
        // jerky pointer movement before release.
        Vec2 v = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, v, std::min(1.f, dt * 10));
    }
    // Bounds are compared as well as position, because a resized view or content changes the
    // scrollbars even if nothing moved. The stored values are updated after the event, so a move
    // made by a listener isn't reported again next frame.
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition == prevPosition_)) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition;
    }
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    float contentSize = Size(contentBounds_, axis), viewSize = Size(viewBounds_, axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (contentSize <= viewSize)
        return Min(viewBounds_, axis) > Min(contentBounds_, axis) ? 1.f : 0.f;
    // A view at -300..0 over content at -450..50 gives (-300 + 450) / (500 - 300) = 0.75.
    return (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / (contentSize - viewSize);
}

// Works out where the content's lower edge must be and shifts the content by the difference. With
// the view's edge at -300 and 200 units hidden, 0.25 puts the content's edge at -350. It writes
// anchoredPosition directly, so it also moves a locked axis, and it stops inertia on this axis
// only. The event is left to LateUpdate.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = Content();
    if (!c) return;
    // Pending layout changes could alter the content's size, which the hidden length depends on.
    LayoutRebuilder::ForceRebuild(*c);
    UpdateBounds();
    float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
    float targetMin = Min(viewBounds_, axis) - value * hidden;
    Vec2 p = c->anchoredPosition;
    float next = At(p, axis) + targetMin - Min(contentBounds_, axis);
    if (std::fabs(At(p, axis) - next) > 0.01f) {
        At(p, axis) = next;
        c->anchoredPosition = p;
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vec2 ScrollRect::normalizedPosition() {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}

void ScrollRect::UpdateScrollbars(Vec2 offset) {
    updatingScrollbars_ = true;
    if (Scrollbar* s = hookedH_.Get()) {
        // Overstretch shortens the handle: a 300 wide view over 600 wide content shows 0.5, but 50
        // units past the edge it shows 250 / 600, about 0.42.
        s->SetSize(contentBounds_.width > 0
                       ? Clamp01((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width)
                       : 1);
        s->SetValueWithoutNotify(NormalizedPosition(0));
    }
    if (Scrollbar* s = hookedV_.Get()) {
        s->SetSize(contentBounds_.height > 0
                       ? Clamp01((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height)
                       : 1);
        s->SetValueWithoutNotify(NormalizedPosition(1));
    }
    updatingScrollbars_ = false;
}

// Moves the listeners from the previously hooked bars to the ones now referenced. An inactive or
// disabled view wants no bars, so the same comparison also detaches them.
void ScrollRect::SyncScrollbars() {
    Scrollbar* h = isActiveAndEnabled() ? horizontalScrollbar.Get<Scrollbar>() : nullptr;
    Scrollbar* v = isActiveAndEnabled() ? verticalScrollbar.Get<Scrollbar>() : nullptr;
    if (h != hookedH_.Get()) {
        if (Scrollbar* old = hookedH_.Get()) old->onValueChanged.RemoveListener(listenerH_);
        hookedH_ = h;
        if (h)
            listenerH_ = h->onValueChanged.AddListener([this](float x) {
                // Values pushed by UpdateScrollbars are ignored, so only changes from the bar's
                // side move the content.
                if (!updatingScrollbars_) SetNormalizedPosition(x, 0);
            });
    }
    if (v != hookedV_.Get()) {
        if (Scrollbar* old = hookedV_.Get()) old->onValueChanged.RemoveListener(listenerV_);
        hookedV_ = v;
        if (v)
            listenerV_ = v->onValueChanged.AddListener([this](float y) {
                if (!updatingScrollbars_) SetNormalizedPosition(y, 1);
            });
    }
}

// The listeners capture `this`, so they must come off before the view goes away.
void ScrollRect::Unhook() {
    if (Scrollbar* old = hookedH_.Get()) old->onValueChanged.RemoveListener(listenerH_);
    if (Scrollbar* old = hookedV_.Get()) old->onValueChanged.RemoveListener(listenerV_);
    hookedH_.Reset();
    hookedV_.Reset();
}

void ScrollRect::OnEnable() {
    SyncScrollbars();
}

void ScrollRect::OnDisable() {
    Unhook();
    // A drag cut short by disabling must not resume, nor its velocity play out, when the view is
    // enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Reflect(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType, kMovementNames);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("scrollSensitivity", scrollSensitivity);
    v.Field("horizontalScrollbar", horizontalScrollbar);
    v.Field("verticalScrollbar", verticalScrollbar);
}

}  // namespace engine
