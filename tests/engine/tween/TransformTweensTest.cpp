/*
 * Checks the tween shortcuts that animate a RectTransform: anchored position, scale, rotation,
 * local and world moves, paths and punches. Each test creates a GameObject, starts a tween on its
 * transform, steps the manual clock and reads the transform back. Positions go through float
 * arithmetic, so they are compared by distance with a small tolerance. Most tweens get a linear
 * ease, because the default ease would not be at the midpoint at half time.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TweenFixture.h"

using namespace engine;

using TransformTweensTest = TweenFixture;

namespace {

// Straight-line distance, so one tolerance covers all three axes.
float Dist(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

TEST_F(TransformTweensTest, HalfwayAndEnd) {
    struct Case {
        const char* name;
        // Starts the tween under test with a duration of 1 s; the loop then replaces its ease.
        std::function<TweenRef(RectTransform&)> start;
        // Reads back the animated property as a Vec3, so that positions, scales and angles share
        // one comparison.
        std::function<Vec3(const RectTransform&)> read;
        Vec3 half, end;
    };
    // Widens the 2D position to a Vec3; the expected values leave out z, which stays 0.
    auto anchored = [](const RectTransform& t) { return Vec3(t.anchoredPosition); };
    auto scale = [](const RectTransform& t) { return t.localScale; };
    const Case cases[] = {
        {"anchor pos",
         [](RectTransform& t) {
             return DoAnchorPos(t, {10, -20}, 1);
         },
         anchored,
         {5, -10},
         {10, -20}},
        {"anchor x",
         [](RectTransform& t) { return DoAnchorPosX(t, 8, 1); },
         anchored,
         {4, 0},
         {8, 0}},
        {"anchor y",
         [](RectTransform& t) { return DoAnchorPosY(t, 8, 1); },
         anchored,
         {0, 4},
         {0, 8}},
        {"scale", [](RectTransform& t) { return DoScale(t, 3.f, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
        {"scale x",
         [](RectTransform& t) { return DoScaleX(t, 0, 1); },
         scale,
         {0.5f, 1, 1},
         {0, 1, 1}},
        {"scale y",
         [](RectTransform& t) { return DoScaleY(t, 2, 1); },
         scale,
         {1, 1.5f, 1},
         {1, 2, 1}},
        {"rotate",
         [](RectTransform& t) { return DoRotateZ(t, 90, 1); },
         [](const RectTransform& t) { return Vec3(t.localEulerZ, 0); },
         {45, 0},
         {90, 0}},
        {"local move",
         [](RectTransform& t) {
             return DoLocalMove(t, {6, 2, 0}, 1);
         },
         [](const RectTransform& t) { return t.localPosition(); },
         {3, 1},
         {6, 2}},
        {"path",
         [](RectTransform& t) {
             // Two legs of 10 units each from the origin, so half the time ends exactly on the
             // corner (10, 0).
             return DoLocalPath(t, {{10, 0, 0}, {10, 10, 0}}, 1);
         },
         [](const RectTransform& t) { return t.localPosition(); },
         {10, 0},
         {10, 10}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        RectTransform& t = go->transform();
        TweenRef tween = c.start(t).SetEase(Ease::Linear);
        // Nothing here sets a target, so the shortcut itself must have registered the transform as
        // one.
        EXPECT_TRUE(Tweens::IsTweening(&t)) << c.name;
        // Two steps of 0.25 s are half of the 1 s duration.
        Steps(2);
        EXPECT_LT(Dist(c.read(t), c.half), 1e-4f) << c.name;
        Steps(2);
        EXPECT_LT(Dist(c.read(t), c.end), 1e-4f) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TransformTweensTest, WorldMoveUnderAnOffsetParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().anchoredPosition = {100, 0};
    GameObject* child = GameObject::Create("Child", parent);
    DoMove(child->transform(), {150, 40, 0}, 1).SetEase(Ease::Linear);
    // Read after DoMove but before any step, so this is still the position the tween starts from.
    // It is a world position and includes the parent's offset of 100, which the tween has to
    // account for when it moves the child.
    Vec3 start = child->transform().position();
    Steps(2);
    EXPECT_LT(Dist(child->transform().position(), Vec3::Lerp(start, {150, 40, 0}, 0.5f)), 1e-3f);
    Steps(2);
    EXPECT_LT(Dist(child->transform().position(), {150, 40, 0}), 1e-3f);
}

TEST_F(TransformTweensTest, CatmullRomPassesThroughItsPoints) {
    GameObject* go = GameObject::Create("Mover");
    RectTransform& t = go->transform();
    DoLocalPath(t, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, PathType::CatmullRom)
        .SetEase(Ease::Linear);
    float nearest = 1e9f;
    // 64 steps of 1/64 s add up to exactly the 1 s duration.
    for (int i = 0; i < 64; ++i) {
        engine.Step(1.f / 64);
        nearest = std::min(nearest, Dist(t.localPosition(), {10, 10, 0}));
    }
    // A frame need not land on the middle point. The straight legs add up to 30 units, so a step
    // covers about half a unit on average, and the nearest frame can miss by about half of that.
    EXPECT_LT(nearest, 0.3f);
    EXPECT_LT(Dist(t.localPosition(), {0, 10, 0}), 1e-3f);
}

TEST_F(TransformTweensTest, PunchScaleSwingsAndRests) {
    GameObject* go = GameObject::Create("Icon");
    RectTransform& t = go->transform();
    // A base other than 1 shows that the punch is added to the current scale and returns to it.
    t.localScale = {2, 2, 2};
    DoPunchScale(t, {0.5f, 0.5f, 0}, 1, 4);
    float widest = 0;
    // Small steps are needed to catch the swing, since the end alone looks as if nothing had
    // happened.
    for (int i = 0; i < 16; ++i) {
        Steps(1, 1.f / 16);
        widest = std::max(widest, std::fabs(t.localScale.x - 2));
    }
    EXPECT_GT(widest, 0.2f);
    EXPECT_LT(Dist(t.localScale, {2, 2, 2}), 1e-4f);
}
