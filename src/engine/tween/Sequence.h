#pragma once
// Sequences: tweens and callbacks laid on one timeline and played as a single tween.
//
//   auto s = Tweens::Sequence();
//   s.Append(DoScale(icon, 1.2f, 0.1f)).Append(DoScale(icon, 1.f, 0.1f));
//   s.Join(DoRotateZ(icon, 15, 0.1f)).AppendCallback([] { Ding(); });
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Nested tweens are driven by the sequence only. Build a sequence before it starts playing
// (the frame it is created); later additions are refused with a warning.
class Sequence final : public Tween {
public:
    Sequence();

    void Append(const std::shared_ptr<Tween>& tween);
    // At the start of the tween appended or joined last.
    void Join(const std::shared_ptr<Tween>& tween);
    void Insert(float at, const std::shared_ptr<Tween>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(float at, std::function<void()> fn);

    void From(bool) override {}

protected:
    void Render(float eased, int loopOffset) override;
    void Rewind() override;
    void OnLoopStart() override { Rewind(); }
    void OnKilled() override;

private:
    struct Item {
        double start = 0, end = 0;
        std::shared_ptr<Tween> tween;  // or a callback at `start`
        std::function<void()> callback;
    };
    bool Editable(const char* what) const;
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(double at, const std::shared_ptr<Tween>& tween);

    std::vector<Item> items_;
    double lastStart_ = 0;  // where Join places tweens
    double cursor_ = -1;    // the local time last rendered; -1 before the start
};

class SequenceRef : public BasicTweenRef<SequenceRef> {
public:
    SequenceRef() = default;
    explicit SequenceRef(std::weak_ptr<Sequence> sequence) : BasicTweenRef(std::move(sequence)) {}
    operator TweenRef() const { return TweenRef(tween_); }

    SequenceRef& Append(const TweenRef& tween) {
        return Edit([&](Sequence& s) { s.Append(tween.Lock()); });
    }
    SequenceRef& Join(const TweenRef& tween) {
        return Edit([&](Sequence& s) { s.Join(tween.Lock()); });
    }
    SequenceRef& Insert(float at, const TweenRef& tween) {
        return Edit([&](Sequence& s) { s.Insert(at, tween.Lock()); });
    }
    SequenceRef& AppendInterval(float seconds) {
        return Edit([&](Sequence& s) { s.AppendInterval(seconds); });
    }
    SequenceRef& PrependInterval(float seconds) {
        return Edit([&](Sequence& s) { s.PrependInterval(seconds); });
    }
    SequenceRef& AppendCallback(std::function<void()> fn) {
        return Edit([&](Sequence& s) { s.AppendCallback(std::move(fn)); });
    }
    SequenceRef& InsertCallback(float at, std::function<void()> fn) {
        return Edit([&](Sequence& s) { s.InsertCallback(at, std::move(fn)); });
    }

private:
    template <class F>
    SequenceRef& Edit(F&& f) {
        // Only Tweens::Sequence() makes these refs, so the tween is a Sequence.
        if (auto t = tween_.lock()) f(static_cast<Sequence&>(*t));
        return *this;
    }
};

}  // namespace engine
