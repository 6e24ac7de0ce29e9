/*
 * Turns spectrum samples or random draws into the heights and colours of a row of bars. A routine
 * wakes every kRefresh seconds and runs one of two refreshes; both send kBins values through
 * Place, and only the spectrum one goes on to FeedRing. FeedRing sets the start, target and clock
 * of the ring's ease, and Update steps that ease frame by frame. The bars are gathered in Awake,
 * so an image child added later is not driven.
 */
#include "game/effects/BarVisulization.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

BarVisulization::BarVisulization() {
    // A warm-to-cool sweep across the bars unless the layout gives its own curves.
    RCurve = engine::AnimationCurve::Linear(0, 1.0f, 1, 0.35f);
    GCurve = engine::AnimationCurve::Linear(0, 0.45f, 1, 0.85f);
    BCurve = engine::AnimationCurve::Linear(0, 0.35f, 1, 1.0f);
    RandomCurve = engine::AnimationCurve::Linear(0, 0.6f, 1, 0.2f);
}

void BarVisulization::Reflect(engine::FieldVisitor& v) {
    v.Field("circ", circ);
    v.Field("RCurve", RCurve);
    v.Field("GCurve", GCurve);
    v.Field("BCurve", BCurve);
    v.Field("RandomCurve", RandomCurve);
}

void BarVisulization::Awake() {
    instance_ = engine::Handle<BarVisulization>(this);
    sizeDelta = {kBarWidth, 0};
    CollectBars();
}

void BarVisulization::OnDestroy() {
    // Clears the shared handle only while it still names this object, so a newer instance that has
    // already awoken stays reachable.
    if (instance_.Get() == this) instance_.Reset();
}

void BarVisulization::CollectBars() {
    barsSprites.clear();
    for (auto& child : gameObject().children())
        if (auto* image = child->GetComponent<engine::Image>()) barsSprites.emplace_back(image);
    barsSpritesCount = int(barsSprites.size());
}

// The refresh runs while the screen shows; it stops with it and starts again when it returns.
void BarVisulization::OnEnable() {
    StartRoutine(RefreshLoop(), "BarVisulization.Refresh");
}

engine::Routine BarVisulization::RefreshLoop() {
    while (true) {
        co_await engine::WaitSeconds{kRefresh};
        Refresh();
    }
}

void BarVisulization::SetAudioAudioSource(engine::AudioSource* source) {
    source_ = engine::Handle<engine::AudioSource>(source);
    // With a null source isStart still becomes true; RealRefresh tests the handle itself. Random
    // mode ends here, and nothing else in this class ends it.
    isStart = true;
    isRandom = false;
}

void BarVisulization::StartRandom() {
    isRandom = true;
}

// With 44 bars, bin 0 takes bar 22, bin 1 bar 23 and bin 2 bar 21; bin 43 reaches 22 + 22 = 44 and
// wraps to bar 0.
int BarVisulization::BarOf(int bin, int count) {
    const int step = (bin + 1) / 2;
    int k = bin % 2 == 1 ? count / 2 + step : count / 2 - step;
    if (k >= count) k -= count;
    if (k < 0) k += count;
    return k;
}

float BarVisulization::Height(float sample) {
    const float v = std::min(sample * 5000.f, 250.f);
    return v <= 1 ? v * 50 : v;
}

// The bands test the scaled value: 0.01 becomes 0.15 and fills 0.45, 0.02 becomes 0.3 and stays,
// 0.06 becomes 0.9 and fills 0.81.
float BarVisulization::RingFill(float value, float draw) {
    float w = value * 15;
    if (w >= 0 && w <= 0.1f) return w * 5;
    if (w > 0.1f && w <= 0.25f) return w * 3;
    if (w > 0.8f && w <= 1) return w * 0.9f;
    if (w > 1) return draw;
    return w;
}

void BarVisulization::Refresh() {
    if (isRandom)
        RandomRefresh();
    else
        RealRefresh();
}

void BarVisulization::RealRefresh() {
    engine::AudioSource* source = source_.Get();
    // A silent or paused clip leaves the bars as they are.
    if (!isStart || !source || !source->isPlaying()) return;
    source->GetSpectrumData(samples_);
    for (int i = 0; i < kBins; ++i) Place(i, Height(samples_[size_t(i)]));
    FeedRing(samples_[0]);
}

void BarVisulization::RandomRefresh() {
    for (int i = 0; i < kBins; ++i) {
        // With the constructor's curve, bin 0 has base 0.6 and so draws a height between 30 and
        // 180.
        const float base = RandomCurve.Evaluate(float(i) / kBins);
        Place(i, engine::Random::Range(base * 50, base * 300));
    }
}

void BarVisulization::Place(int bin, float height) {
    if (barsSpritesCount == 0) return;
    const int k = BarOf(bin, barsSpritesCount);
    engine::Image* bar = barsSprites[size_t(k)].Get();
    if (!bar) return;
    sizeDelta.y = height;
    bar->transform().sizeDelta = sizeDelta;
    // The colour follows the bar's place k, not the bin, so the sweep runs evenly along the row
    // although neighbouring bins land on opposite sides.
    const float t = float(k) / kBins;
    bar->color = {RCurve.Evaluate(t), GCurve.Evaluate(t), BCurve.Evaluate(t), 1};
}

void BarVisulization::FeedRing(float value) {
    engine::Image* ring = circ.Get();
    // A value arriving while the ring still moves is dropped.
    if (!ring || ringTime_ < kRefresh) return;
    // Uses the same threshold as RingFill, so a number is drawn only when RingFill will return it.
    const float draw = value * 15 > 1 ? engine::Random::Range(0.6f, 0.8f) : 0.f;
    ringFrom_ = ring->fillAmount;
    ringTo_ = RingFill(value, draw);
    ringTime_ = 0;
}

void BarVisulization::Update() {
    if (ringTime_ >= kRefresh) return;
    // The clamp makes t end at exactly 1, so the last step lands on ringTo_ and the test above
    // then rests until FeedRing sets the clock to 0.
    ringTime_ = std::min(ringTime_ + engine::Time::deltaTime(), kRefresh);
    const float t = ringTime_ / kRefresh;
    const float eased = 1 - (1 - t) * (1 - t);  // out-quad, as the tweens ease by default
    if (engine::Image* ring = circ.Get())
        ring->fillAmount = ringFrom_ + (ringTo_ - ringFrom_) * eased;
}
