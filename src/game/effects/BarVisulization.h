#pragma once
// The spectrum bars of the quiz screen: every image child of this object is a bar. Every 0.2 s
// the bars take their heights from the spectrum of the playing source (or random heights), the
// bins spreading out from the centre, alternately right and left; a ring's fill follows the bass.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class BarVisulization : public engine::Component {
public:
    static constexpr int kBins = 44;
    static constexpr int kSamples = 512;
    static constexpr float kRefresh = 0.2f;
    static constexpr float kBarWidth = 22;

    // The bars on screen, while they live; never makes any.
    static BarVisulization* Instance() { return instance_.Get(); }

    engine::OptionalRef<engine::Image> circ;  // the ring whose fill follows bin 0
    engine::AnimationCurve RCurve, GCurve, BCurve, RandomCurve;
    bool isStart = false;
    bool isRandom = false;
    engine::Vec2 sizeDelta{kBarWidth, 0};
    std::vector<engine::Handle<engine::Image>> barsSprites;
    int barsSpritesCount = 0;

    BarVisulization();

    // Analyses `source` from the next refresh on (null: the bars keep their heights).
    void SetAudioAudioSource(engine::AudioSource* source);
    void StartRandom();

    // The bar bin `bin` drives among `count` bars.
    static int BarOf(int bin, int count);
    // A bar's height from one spectrum sample.
    static float Height(float sample);
    // The ring's fill for a bin-0 value; `draw` is a uniform draw in [0.6, 0.8) for loud bass.
    static float RingFill(float value, float draw);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine RefreshLoop();
    void Refresh();
    void RealRefresh();
    void RandomRefresh();
    void Place(int bin, float height);
    void FeedRing(float value);
    void CollectBars();

    static inline engine::Handle<BarVisulization> instance_;
    engine::Handle<engine::AudioSource> source_;
    std::array<float, kSamples> samples_{};
    // The ring's fill eases to its target over one refresh, stepped here (no tween per refresh).
    float ringFrom_ = 0, ringTo_ = 0, ringTime_ = kRefresh;
};
