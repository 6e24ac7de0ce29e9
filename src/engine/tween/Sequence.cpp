/*
 * Plays a list of tweens and callbacks as one tween whose duration grows while items are added.
 * Adding a tween first adopts it, which closes it to outside control, and then places it on the
 * timeline. From then on Render turns the sequence's progress into a local time and seeks the
 * children to it, with cursor_ remembering the last position so that callbacks fire when it passes
 * them. All additions must come before the first start.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0) {
    SetEase(Ease::Linear);
}

bool Sequence::Editable(const char* what) const {
    if (!started() && !killed_ && !IsNested()) return true;
    Log::Warning(Str("Tween sequence: ", what, " ignored, the sequence already plays"));
    return false;
}

// Marks the tween as nested, after which its own Pause, Play, Restart, Complete and Kill do
// nothing. A tween without a last lap would have no end on the timeline, hence the cut to one.
bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!Editable("adding a tween")) return false;
    if (!tween || tween.get() == this || tween->nested_ || tween->killed_) {
        Log::Warning("Tween sequence: a dead, nested or self tween cannot be added");
        return false;
    }
    tween->nested_ = true;
    tween->playing_ = true;
    if (tween->loops_ < 0) {
        Log::Warning("Tween sequence: a nested tween cannot loop for ever; it plays once");
        tween->loops_ = 1;
    }
    return true;
}

// The end is fixed here from the tween's delay and laps: placed at 1 with a delay of 0.5 and two
// laps of 1, it ends at 3.5.
void Sequence::Place(double at, const std::shared_ptr<Tween>& tween) {
    at = std::max(0.0, at);
    double end = at + tween->Span();
    items_.push_back({at, end, tween, {}});
    lastStart_ = at;
    duration_ = std::max(duration_, float(end));
}

void Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) Place(duration_, tween);
}

// On an empty sequence this places the tween at 0.
void Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) Place(lastStart_, tween);
}

void Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) Place(at, tween);
}

void Sequence::AppendInterval(float seconds) {
    if (Editable("an interval")) duration_ += std::max(0.f, seconds);
}

void Sequence::PrependInterval(float seconds) {
    if (!Editable("an interval")) return;
    seconds = std::max(0.f, seconds);
    for (Item& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    lastStart_ += seconds;
    duration_ += seconds;
}

void Sequence::AppendCallback(std::function<void()> fn) {
    InsertCallback(duration_, std::move(fn));
}

// Leaves lastStart_ alone, so a Join after a callback still lines up with the last placed tween.
void Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!Editable("a callback") || !fn) return;
    at = std::max(0.f, at);
    items_.push_back({at, at, nullptr, std::move(fn)});
    duration_ = std::max(duration_, at);
}

void Sequence::Render(float eased, int) {
    // With a linear ease the lap time is used directly, without a detour through float progress.
    double local = LinearEase() ? lapTime_ : double(eased) * duration_;
    local = std::clamp(local, 0.0, double(duration_));
    double previous = cursor_;
    unsigned serial = serial_;
    // Forwards in order, so a tween starting where another ends reads the other's end state;
    // backwards in reverse order, so earlier tweens have the last word on shared values.
    if (local >= previous) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.tween) {
                if (local < item.start) continue;
                if (previous >= item.end && item.tween->complete_) continue;
                item.tween->Seek(local - item.start);
            } else if (previous < item.start && item.start <= local) {
                item.callback();
            }
            // A callback may have killed, restarted or sought this sequence; carrying on would
            // overwrite the newer state, cursor_ included.
            if (killed_ || serial_ != serial) return;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            // Skips tweens not yet reached or still past their end. Callbacks don't fire
            // backwards.
            if (!item.tween || previous < item.start || local >= item.end) continue;
            item.tween->Seek(local - item.start);
            if (killed_ || serial_ != serial) return;
        }
    }
    cursor_ = local;
}

void Sequence::Rewind() {
    unsigned serial = serial_;
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween || !item.tween->started_) continue;
        item.tween->Seek(0);
        if (killed_ || serial_ != serial) return;
    }
    // Below zero, so a callback placed at 0 fires again on the next pass.
    cursor_ = -1;
}

// Nested tweens ignore Kill, so they are ended directly, without their own kill callbacks.
void Sequence::OnKilled() {
    for (Item& item : items_)
        if (item.tween) item.tween->KillSilently();
}

}  // namespace engine
