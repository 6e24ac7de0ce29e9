#pragma once
// Tweens: values animated over time by the TweenService, reached through TweenRef handles.
//
//   DoAnchorPos(panel, {0, 120}, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
#include <functional>
#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenService;

// One animation on a timeline: an optional delay, then `loops` laps of `duration` seconds.
// Subclasses read their start state in Startup() (once the delay is over) and apply the eased
// progress in Render(). Owned by the service while it plays on its own, by its sequence when
// nested. Everything runs on the main thread.
class Tween {
public:
    explicit Tween(float duration);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    void SetEase(Ease ease);
    // The curve is read over 0..its last key's time.
    void SetEase(AnimationCurve curve);
    void SetDelay(float seconds);
    // -1 loops for ever; 0 counts as 1.
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // The tween dies silently (no callback at all) once the target is destroyed.
    void SetTarget(Handle<Object> target);
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void SetOnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); }
    void SetOnKill(std::function<void()> fn) { onKill_ = std::move(fn); }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetRelative(bool relative) { relative_ = relative; }
    // Plays from `value` to the current one; applies the start state at once.
    virtual void From(bool relative);

    // Controls are no-ops on killed tweens and on tweens nested in a sequence.
    void Pause();
    void Play();
    void Restart();
    // Jumps to the end state and fires the completion callbacks.
    void Complete();
    void Kill(bool complete = false);

    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    bool unscaled() const { return unscaled_; }
    float Elapsed(bool includeLoops) const;
    // Infinity for infinite loops when loops are included.
    float Duration(bool includeLoops) const;
    float Delay() const { return delay_; }
    bool HasTarget(const Object* target) const;

    // Moves the play head by `dt` seconds (the service, for independent tweens).
    void Advance(float dt);
    // Puts the play head at `time` seconds since play began, delay included, firing the
    // callbacks met on the way forward (a sequence, for its children).
    void Seek(double time);
    // Delay plus every loop; a single loop when looping for ever.
    double Span() const;

protected:
    virtual void Startup() {}
    virtual void Render(float /*eased*/, int /*loopOffset*/) {}
    // Back to the start state, without callbacks.
    virtual void Rewind() { RenderLoop(0, 0); }
    virtual void OnLoopStart() {}
    virtual void OnKilled() {}
    void KillSilently();
    bool started() const { return started_; }
    bool LinearEase() const { return !curve_ && ease_ == Ease::Linear; }

    // Seconds into the lap being rendered, after a yoyo's turn: exact time for timelines.
    double lapTime_ = 0;
    float duration_ = 0;
    bool relative_ = false;
    bool from_ = false;
    bool killed_ = false;
    unsigned serial_ = 0;  // bumped by every seek, restart and kill, so callbacks can redirect

private:
    friend class Sequence;
    void RenderLoop(int loop, double lapTime);
    void Finish();
    bool TargetLost() const;
    bool Usable();
    bool Fire(const std::function<void()>& fn, unsigned serial);

    Ease ease_ = Ease::OutQuad;
    std::unique_ptr<AnimationCurve> curve_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool hasTarget_ = false;
    Handle<Object> target_;
    std::function<void()> onComplete_, onUpdate_, onStepComplete_, onKill_;

    double time_ = 0;  // since play began, delay included
    int loop_ = 0;     // the lap last rendered
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool nested_ = false;
};

// Fluent handle over a tween; every call on a dead tween does nothing.
template <class Self>
class BasicTweenRef {
public:
    Self& SetEase(Ease ease) {
        return Apply([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetEase(AnimationCurve curve) {
        return Apply([&](Tween& t) { t.SetEase(std::move(curve)); });
    }
    Self& SetDelay(float seconds) {
        return Apply([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Apply([&](Tween& t) { t.SetLoops(count, type); });
    }
    // Unscaled time keeps running while the time scale is 0 (pause menus).
    Self& SetUpdate(bool unscaledTime) {
        return Apply([&](Tween& t) { t.SetUnscaled(unscaledTime); });
    }
    Self& SetTarget(Handle<Object> target) {
        return Apply([&](Tween& t) { t.SetTarget(std::move(target)); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.SetOnComplete(std::move(fn)); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.SetOnUpdate(std::move(fn)); });
    }
    // After each loop, the last one included.
    Self& OnStepComplete(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.SetOnStepComplete(std::move(fn)); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Apply([&](Tween& t) { t.SetOnKill(std::move(fn)); });
    }
    // Without auto-kill a finished tween stays, ready for Restart(), until killed.
    Self& SetAutoKill(bool autoKill = true) {
        return Apply([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Apply([&](Tween& t) { t.SetRelative(relative); });
    }
    // Turns the end value into the start value and plays towards the current one.
    Self& From(bool relative = false) {
        return Apply([&](Tween& t) { t.From(relative); });
    }

    void Pause() { Call(&Tween::Pause); }
    void Play() { Call(&Tween::Play); }
    void Restart() { Call(&Tween::Restart); }
    void Complete() { Call(&Tween::Complete); }
    void Kill(bool complete = false) {
        if (auto t = tween_.lock()) t->Kill(complete);
    }

    bool IsPlaying() const {
        return Query([](const Tween& t) { return t.IsPlaying(); });
    }
    bool IsActive() const {
        return Query([](const Tween& t) { return t.IsActive(); });
    }
    bool IsComplete() const {
        return Query([](const Tween& t) { return t.IsComplete(); });
    }
    // Killed or complete: lets a routine `co_await` a tween held in a variable.
    bool IsDone() const { return !IsActive() || IsComplete(); }
    float Elapsed(bool includeLoops = true) const {
        auto t = tween_.lock();
        return t ? t->Elapsed(includeLoops) : 0.f;
    }
    float Duration(bool includeLoops = true) const {
        auto t = tween_.lock();
        return t ? t->Duration(includeLoops) : 0.f;
    }
    std::shared_ptr<Tween> Lock() const { return tween_.lock(); }
    explicit operator bool() const { return IsActive(); }

protected:
    BasicTweenRef() = default;
    explicit BasicTweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    template <class F>
    Self& Apply(F&& f) {
        if (auto t = tween_.lock()) f(*t);
        return static_cast<Self&>(*this);
    }
    void Call(void (Tween::*control)()) {
        // The lock keeps the tween alive while its callbacks run.
        if (auto t = tween_.lock()) ((*t).*control)();
    }
    template <class F>
    bool Query(F&& f) const {
        auto t = tween_.lock();
        return t && f(*t);
    }

    std::weak_ptr<Tween> tween_;
};

class TweenRef : public BasicTweenRef<TweenRef> {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : BasicTweenRef(std::move(tween)) {}
};

}  // namespace engine
