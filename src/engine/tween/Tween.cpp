/*
 * Keeps a tween's clock, laps and life cycle, and leaves the actual drawing to subclasses. Advance
 * and a parent sequence both move the clock through Seek, which starts the tween when its delay
 * has passed, works out the lap and calls RenderLoop to ease and render it. User callbacks run in
 * the middle of this and may kill, restart or seek the same tween. Each such change raises
 * serial_, and the interrupted call compares it with its own copy and stops.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Compares ownership because expired() is also true for a pointer whose object has died, while
// this must be true just for one that was never set.
bool IsEmpty(const std::weak_ptr<const char>& w) {
    std::weak_ptr<const char> none;
    return !w.owner_before(none) && !none.owner_before(w);
}

}  // namespace

Tween::Tween(float duration) : duration_(std::max(0.f, duration)) {}

Tween::~Tween() = default;

void Tween::SetEase(Ease ease) {
    ease_ = ease;
    // RenderLoop prefers a curve, so it has to go for the ease to count.
    curve_.reset();
}

void Tween::SetEase(AnimationCurve curve) {
    curve_ = std::make_unique<AnimationCurve>(std::move(curve));
}

void Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
}

void Tween::SetLoops(int count, LoopType type) {
    // Any negative count becomes -1, for ever; 0 becomes one lap.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void Tween::SetTarget(Handle<Object> target) {
    // A handle to an object already gone still counts, so the tween dies instead of writing
    // into it; only a null handle means "no target".
    hasTarget_ = !IsEmpty(target.Watch());
    target_ = std::move(target);
}

bool Tween::HasTarget(const Object* target) const {
    return hasTarget_ && target && target_.Get() == target;
}

bool Tween::TargetLost() const {
    return hasTarget_ && !target_;
}

// Guards the outside controls, and ends the tween as a side effect if its target is gone.
bool Tween::Usable() {
    if (killed_ || nested_) return false;
    if (TargetLost()) {
        KillSilently();
        return false;
    }
    return true;
}

void Tween::From(bool relative) {
    if (started_ || !Usable()) return;
    // Both flags are set before Startup so that it can read them. The first state is shown at
    // once, even if a delay is still to run.
    from_ = true;
    relative_ = relative;
    started_ = true;
    Startup();
    RenderLoop(0, 0);
}

void Tween::Pause() {
    if (!killed_ && !nested_) playing_ = false;
}

void Tween::Play() {
    if (!killed_ && !nested_) playing_ = true;
}

void Tween::Restart() {
    if (!Usable()) return;
    // Stops a Seek that is running further up the stack, as when a callback restarts its own
    // tween. The delay runs again, but Startup doesn't, so the start values stay.
    ++serial_;
    time_ = 0;
    loop_ = 0;
    complete_ = false;
    playing_ = true;
    if (started_) Rewind();
}

void Tween::Complete() {
    if (!Usable() || complete_) return;
    Finish();
    // Tested again because a callback in Finish may have restarted or killed the tween.
    if (complete_ && autoKill_ && !killed_) Kill();
}

void Tween::Kill(bool complete) {
    if (killed_ || nested_) return;
    if (complete && !complete_) {
        if (!Usable()) return;
        Finish();
        if (killed_) return;
    }
    KillSilently();
    if (onKill_) {
        // Moved out first, so the function runs at most once and doesn't live in the member while
        // it runs.
        auto fn = std::move(onKill_);
        fn();
    }
}

void Tween::KillSilently() {
    if (killed_) return;
    killed_ = true;
    ++serial_;
    OnKilled();
}

void Tween::Finish() {
    if (loops_ > 0) {
        Seek(Span());
        return;
    }
    // Looping for ever: the end of the current lap.
    if (!started_) {
        started_ = true;
        Startup();
    }
    unsigned serial = ++serial_;
    RenderLoop(loop_, duration_);
    complete_ = true;
    if (Fire(onUpdate_, serial) && Fire(onStepComplete_, serial)) Fire(onComplete_, serial);
}

// The delay counts once, not per lap, and an endless tween counts as one lap.
double Tween::Span() const {
    return delay_ + double(duration_) * std::max(loops_, 1);
}

float Tween::Elapsed(bool includeLoops) const {
    double elapsed = std::max(0.0, time_ - delay_);
    if (!includeLoops) elapsed -= double(loop_) * duration_;
    return float(elapsed);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * float(loops_);
}

void Tween::Advance(float dt) {
    if (killed_ || !playing_ || complete_) return;
    // A tween not yet started still goes on with dt = 0, so it can start in a frozen frame.
    if (dt <= 0 && started_) return;  // frozen time: nothing moves, nothing to call
    Seek(time_ + dt);
    if (complete_ && autoKill_ && !killed_) Kill();
}

// Tells the caller whether it may go on; false means the callback killed, restarted or sought this
// tween.
bool Tween::Fire(const std::function<void()>& fn, unsigned serial) {
    if (fn) fn();
    return !killed_ && serial_ == serial;
}

void Tween::RenderLoop(int loop, double lapTime) {
    // Odd laps run backwards: with a duration of 2, 0.5 s into lap 1 shows the state at 1.5.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) lapTime = duration_ - lapTime;
    lapTime_ = lapTime;
    float p = duration_ > 0 ? float(lapTime / duration_) : 1.f;
    float eased;
    if (curve_) {
        // Progress is stretched to the curve's last key: with keys up to 2, half way reads the
        // curve at 1.
        float length = curve_->keys.empty() ? 1.f : curve_->keys.back().time;
        eased = curve_->Evaluate(p * (length > 0 ? length : 1.f));
    } else {
        eased = Evaluate(ease_, p);
    }
    Render(eased, loopType_ == LoopType::Incremental ? loop : 0);
}

// Takes time from the very beginning, delay included. Going backwards renders the new position but
// fires no step callbacks for the laps crossed.
void Tween::Seek(double time) {
    if (killed_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    unsigned serial = ++serial_;
    double previous = time_;
    double end = loops_ > 0 ? Span() : std::numeric_limits<double>::infinity();
    time_ = std::clamp(time, 0.0, end);
    double elapsed = time_ - delay_;
    if (elapsed < 0) {
        // Back inside the delay (a sequence playing backwards): show the start state again.
        if (started_ && time_ < previous) {
            loop_ = 0;
            complete_ = false;
            Rewind();
        }
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }

    bool done;
    int loop;
    double lapTime;  // seconds into the lap
    // Without a duration there are no laps to divide by, so it goes to the last one and is done.
    if (duration_ <= 0) {
        done = true;
        loop = std::max(loops_, 1) - 1;
        lapTime = 0;
    } else if (time_ >= end) {
        done = true;
        loop = loops_ - 1;
        lapTime = duration_;
    } else {
        done = false;
        // With a delay of 0.5 and a duration of 1, time 2.75 gives elapsed 2.25, so lap 2 and 0.25
        // s into it.
        loop = int(elapsed / duration_);
        lapTime = elapsed - double(loop) * duration_;
    }

    // Each lap crossed on the way forward ends properly: its end state and step callback.
    while (loop_ < loop) {
        RenderLoop(loop_, duration_);
        if (!Fire(onUpdate_, serial)) return;
        ++loop_;
        if (!Fire(onStepComplete_, serial)) return;
        // A yoyo lap begins where the last one ended, so nothing is reset; a sequence otherwise
        // rewinds its children here.
        if (loopType_ != LoopType::Yoyo) OnLoopStart();
        if (killed_ || serial_ != serial) return;
    }
    loop_ = loop;
    RenderLoop(loop, lapTime);
    if (!Fire(onUpdate_, serial)) return;
    if (!done) {
        complete_ = false;
        return;
    }
    // Seeking to the end again renders and updates, but doesn't report completion twice.
    if (complete_) return;
    complete_ = true;
    if (Fire(onStepComplete_, serial)) Fire(onComplete_, serial);
}

}  // namespace engine
