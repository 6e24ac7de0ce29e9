/*
 * Builds tweens that move, scale or rotate a RectTransform. Plain properties go through Make,
 * which hands a getter and a setter to the generic value tween. Paths and punches need their own
 * shape, so they are Tween subclasses that read the starting state in Startup, write the transform
 * in Render and are launched by PlayOn. The transform is held by raw pointer, and the target
 * handle is what lets a tween notice that the object has gone.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"

namespace engine {

namespace {

float Distance(Vec3 a, Vec3 b) {
    Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The lambdas capture the pointer and copies of get and set, not the reference parameter, so they
// outlive this call.
template <class T, class Get, class Set>
TweenRef Make(RectTransform& t, Get get, Set set, T to, float duration) {
    RectTransform* rt = &t;
    return Tweens::To<T>(
        Handle<Object>(rt), [rt, get] { return get(*rt); }, [rt, set](T v) { set(*rt, v); }, to,
        duration);
}

// Waypoints from the start position; constant speed through a table of lengths along the path.
class PathTween final : public Tween {
public:
    PathTween(RectTransform* rt, std::vector<Vec3> points, float duration, PathType type,
              bool world)
        : Tween(duration), rt_(rt), points_(std::move(points)), type_(type), world_(world) {}

protected:
    // Runs once, before the first render, so the path begins where the transform is at that moment
    // and not where it was when the tween was made.
    void Startup() override {
        Vec3 current = world_ ? rt_->position() : rt_->localPosition();
        way_.clear();
        way_.push_back(current);
        // Relative points are offsets from the start, not from the point before.
        for (Vec3 p : points_) way_.push_back(relative_ ? current + p : p);
        int samples = Segments() * Subdivisions();
        // One entry per sample plus the leading 0. A linear path through (0,0), (3,0) and (3,1)
        // gives 0, 3, 4.
        lengths_.assign(size_t(samples) + 1, 0.f);
        Vec3 last = way_.front();
        for (int i = 1; i <= samples; ++i) {
            Vec3 p = At(float(i) / float(Subdivisions()));
            lengths_[i] = lengths_[i - 1] + Distance(last, p);
            last = p;
        }
    }

    void Render(float eased, int loopOffset) override {
        // Eases that overshoot are held at the ends of the path. Incremental loops shift each lap
        // by the whole way from start to end: a path from x = 0 to 100 adds 200 in lap 2.
        Vec3 p = PointAtFraction(Clamp01(eased)) + (way_.back() - way_.front()) * float(loopOffset);
        if (world_)
            rt_->SetPosition(p);
        else
            rt_->SetLocalPosition(p);
    }

private:
    int Segments() const { return int(way_.size()) - 1; }
    // Samples per segment. Straight segments need just their end; curves are measured in 12
    // chords. The table and its lookup must use the same count.
    int Subdivisions() const { return type_ == PathType::Linear ? 1 : 12; }

    // `u` runs 0..Segments(), one unit per waypoint.
    Vec3 At(float u) const {
        int n = Segments();
        if (n <= 0) return way_.front();
        // At the very end u equals n, which has no segment of its own; the clamp picks the last
        // one with s = 1.
        int i = std::clamp(int(u), 0, n - 1);
        float s = u - float(i);
        Vec3 p1 = way_[i], p2 = way_[i + 1];
        if (type_ == PathType::Linear) return Vec3::Lerp(p1, p2, s);
        // The curve needs a neighbour on both sides, so the end points stand in for the missing
        // ones.
        Vec3 p0 = i > 0 ? way_[i - 1] : p1;
        Vec3 p3 = i + 2 <= n ? way_[i + 2] : p2;
        float s2 = s * s, s3 = s2 * s;
        // Catmull-Rom cubic: it gives p1 at s = 0 and p2 at s = 1, with a slope at p1 of half of
        // p2 - p0, so segments join smoothly.
        return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 +
                (p1 * 3 - p0 - p2 * 3 + p3) * s3) *
               0.5f;
    }

    // Finds the table interval holding the wanted length and interpolates inside it. With lengths
    // 0, 3, 4, f = 0.875 asks for 3.5, which is halfway through the second interval, so u = 1.5.
    Vec3 PointAtFraction(float f) const {
        float total = lengths_.empty() ? 0.f : lengths_.back();
        // Covers a path without points or without length, where the table has no interval to
        // search.
        if (total <= 0) return At(f * float(std::max(Segments(), 0)));
        float d = f * total;
        // Starts at the second entry so that k - 1 stays a valid index.
        auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), d);
        if (it == lengths_.end()) --it;
        size_t k = size_t(it - lengths_.begin());
        float a = lengths_[k - 1], b = lengths_[k];
        // An interval of no length, from repeated points, would divide by zero.
        float local = b > a ? (d - a) / (b - a) : 0.f;
        return At((float(k - 1) + local) / float(Subdivisions()));
    }

    RectTransform* rt_;
    std::vector<Vec3> points_;
    PathType type_;
    bool world_;
    std::vector<Vec3> way_;
    std::vector<float> lengths_;  // path length at each sample
};

class PunchScaleTween final : public Tween {
public:
    // At least one swing, since a vibrato of 0 would give no movement.
    PunchScaleTween(RectTransform* rt, Vec3 punch, float duration, int vibrato)
        : Tween(duration), rt_(rt), punch_(punch), vibrato_(std::max(1, vibrato)) {
        SetEase(Ease::Linear);  // the swing is the shape; an ease would only bend time
    }

protected:
    void Startup() override { rest_ = rt_->localScale; }
    void Render(float eased, int) override {
        // vibrato counts half waves, alternately along and against the punch. With 10, the first
        // peak is 0.95 of the punch at eased = 0.05 and the next is -0.85 at 0.15. The fading
        // factor reaches 0 at the end, leaving rest_.
        float swing = std::sin(eased * std::numbers::pi_v<float> * float(vibrato_)) * (1 - eased);
        rt_->localScale = rest_ + punch_ * swing;
    }

private:
    RectTransform* rt_;
    Vec3 punch_, rest_;
    int vibrato_;
};

// Gives the hand-built tweens the same target binding, so the raw pointer inside them isn't used
// once the object is gone.
TweenRef PlayOn(RectTransform& t, std::shared_ptr<Tween> tween) {
    return Tweens::Play(std::move(tween)).SetTarget(Handle<Object>(&t));
}

}  // namespace

TweenRef DoMove(RectTransform& t, Vec3 worldTo, float duration) {
    return Make<Vec3>(
        t, [](RectTransform& r) { return r.position(); },
        [](RectTransform& r, Vec3 v) { r.SetPosition(v); }, worldTo, duration);
}

TweenRef DoLocalMove(RectTransform& t, Vec3 to, float duration) {
    return Make<Vec3>(
        t, [](RectTransform& r) { return r.localPosition(); },
        [](RectTransform& r, Vec3 v) { r.SetLocalPosition(v); }, to, duration);
}

TweenRef DoAnchorPos(RectTransform& t, Vec2 to, float duration) {
    return Make<Vec2>(
        t, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, to, duration);
}

// Reads and writes x alone, so it can run beside a tween of y on the same transform.
TweenRef DoAnchorPosX(RectTransform& t, float to, float duration) {
    return Make<float>(
        t, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float v) { r.anchoredPosition.x = v; }, to, duration);
}

TweenRef DoAnchorPosY(RectTransform& t, float to, float duration) {
    return Make<float>(
        t, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float v) { r.anchoredPosition.y = v; }, to, duration);
}

TweenRef DoScale(RectTransform& t, float to, float duration) {
    return DoScale(t, Vec3(to, to, to), duration);
}

TweenRef DoScale(RectTransform& t, Vec3 to, float duration) {
    return Make<Vec3>(
        t, [](RectTransform& r) { return r.localScale; },
        [](RectTransform& r, Vec3 v) { r.localScale = v; }, to, duration);
}

TweenRef DoScaleX(RectTransform& t, float to, float duration) {
    return Make<float>(
        t, [](RectTransform& r) { return r.localScale.x; },
        [](RectTransform& r, float v) { r.localScale.x = v; }, to, duration);
}

TweenRef DoScaleY(RectTransform& t, float to, float duration) {
    return Make<float>(
        t, [](RectTransform& r) { return r.localScale.y; },
        [](RectTransform& r, float v) { r.localScale.y = v; }, to, duration);
}

// The angle is treated as a plain number with no wrapping here: from 350 to 10 is a change of
// -340, not a turn of 20.
TweenRef DoRotateZ(RectTransform& t, float degrees, float duration) {
    return Make<float>(
        t, [](RectTransform& r) { return r.localEulerZ; },
        [](RectTransform& r, float v) { r.localEulerZ = v; }, degrees, duration);
}

TweenRef DoLocalPath(RectTransform& t, std::vector<Vec3> points, float duration, PathType type) {
    return PlayOn(t, std::make_shared<PathTween>(&t, std::move(points), duration, type, false));
}

TweenRef DoPath(RectTransform& t, std::vector<Vec3> worldPoints, float duration, PathType type) {
    return PlayOn(t, std::make_shared<PathTween>(&t, std::move(worldPoints), duration, type, true));
}

// The punch is added to the scale: 0.2 on a scale of 1 first peaks near 1.19 with vibrato 10.
TweenRef DoPunchScale(RectTransform& t, Vec3 punch, float duration, int vibrato) {
    return PlayOn(t, std::make_shared<PunchScaleTween>(&t, punch, duration, vibrato));
}

}  // namespace engine
