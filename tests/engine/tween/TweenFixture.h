#pragma once
// Tween tests drive the real engine on the manual clock, in steps of exact binary fractions.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { engine::InstallTweens(engine); }
    ~TweenFixture() override { engine::Time::SetTimeScale(1); }

    void Steps(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    engine::TweenRef Linear(float& x, float to, float duration) {
        return engine::Tweens::To([&x] { return x; }, [&x](float v) { x = v; }, to, duration)
            .SetEase(engine::Ease::Linear);
    }
    engine::TweenService& service() { return *engine.GetService<engine::TweenService>(); }

    engine::Engine engine{{.manualClock = true}};
};
