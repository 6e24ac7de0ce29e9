/*
 * Drives a 2D physics world through an engine with a manual clock, so that each test decides how
 * many frames of what length pass before it looks at the result. The fixture puts a world and a
 * floor under one root object; tests add balls, run frames and compare the rigidbody's position
 * with the transform's. Two scales meet here: transforms hold canvas units, while bodies and
 * overlap queries use world units of 100 canvas units, so a ball at canvas y 500 has body y 5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Keeps one entry for each begin callback, so a contact reported twice shows up as a repeated
// name.
struct ContactLog final : Component, IContactHandler2D {
    std::vector<std::string> touched;
    void OnContactBegin2D(Collider2D&, Collider2D& other) override {
        touched.push_back(other.gameObject().name());
    }
};

// A world at the canvas origin, 100 canvas units to the unit, with a floor whose top is y = 0.
struct PhysicsWorldTest : ::testing::Test {
    Engine engine{{.manualClock = true}};
    GameObject* root = GameObject::Create("World");
    PhysicsWorld* world = root->AddComponent<PhysicsWorld>();
    GameObject* floor = nullptr;

    void SetUp() override {
        floor = GameObject::Create("Floor", root);
        // The rect is centred on its position: 100 high at y -50 puts the top at 0.
        floor->transform().sizeDelta = {1000, 100};
        floor->transform().anchoredPosition = {0, -50};
        floor->AddComponent<BoxCollider2D>();
    }
    GameObject* Ball(const char* name, Vec2 canvas, float radius = 25) {
        GameObject* go = GameObject::Create(name, root);
        go->transform().sizeDelta = {radius * 2, radius * 2};
        go->transform().anchoredPosition = canvas;
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>();
        return go;
    }
    // Adding 0.5 rounds to the nearest frame count, so a product a hair under a whole number loses
    // no frame.
    void Seconds(float s) { engine.Run(int(s * 60 + 0.5f), 1.f / 60); }
};

TEST_F(PhysicsWorldTest, ABallFallsAtTheFixedStepAndRestsOnTheFloor) {
    GameObject* ball = Ball("Ball", {0, 500});
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->position().y, 5.f);
    // Half a second of frames is 25 fixed steps of free fall: y = 5 - g t^2 / 2, Box2D being
    // semi-implicit Euler (one step ahead of the exact curve).
    engine.Run(30, 1.f / 60);
    // 25 steps of 0.02 s make 0.5 s, a drop of about 1.23 from 5 to 3.77. The integrator falls
    // about 0.05 further than the exact curve, which the tolerance of 0.06 takes in.
    float t = 25 * 0.02f;
    EXPECT_NEAR(body->position().y, 5 - 9.81f * t * t / 2, 0.06f);
    Seconds(3);
    EXPECT_NEAR(body->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball->transform().position().y, 25, 2);
    EXPECT_FALSE(body->IsAwake());
}

TEST_F(PhysicsWorldTest, ContactBeginReachesBothSidesOnce) {
    GameObject* ball = Ball("Ball", {0, 100});
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* floorLog = floor->AddComponent<ContactLog>();
    Seconds(2);
    EXPECT_EQ(ballLog->touched, std::vector<std::string>{"Floor"});
    EXPECT_EQ(floorLog->touched, std::vector<std::string>{"Ball"});
}

TEST_F(PhysicsWorldTest, OverlapFindsEnabledCollidersWithinTheRadius) {
    GameObject* a = Ball("A", {0, 100});
    GameObject* b = Ball("B", {60, 100});
    Ball("Far", {300, 100});
    for (auto* go : {a, b}) go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto names = [&](Vec2 c, float r) {
        std::vector<std::string> out;
        for (Collider2D* col : world->OverlapCircle(c, r)) out.push_back(col->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    // B's near edge lies 0.6 - 0.25 = 0.35 from the query's centre: 0.46 reaches it and 0.3 does
    // not, while the floor is a full 1 away.
    EXPECT_EQ(names({0, 1}, 0.46f), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names({0, 1}, 0.3f), (std::vector<std::string>{"A"}));
    b->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(names({0, 1}, 0.46f), (std::vector<std::string>{"A"}));
    EXPECT_EQ(names({0, -0.2f}, 0.1f), (std::vector<std::string>{"Floor"}));
}

TEST_F(PhysicsWorldTest, CodeMovesTeleportAndStaticBodiesStayPut) {
    GameObject* ball = Ball("Ball", {0, 300});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetBodyType(Rigidbody2D::BodyType::Static);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(body->position().y, 3);
    ball->transform().SetPosition({120, 200, 0});
    Seconds(0.1f);
    EXPECT_NEAR(body->position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(body->position().y, 2.0f, 1e-4f);
    body->SetBodyType(Rigidbody2D::BodyType::Dynamic);
    Seconds(3);
    EXPECT_NEAR(body->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball->transform().position().x, 120, 1);
}

TEST_F(PhysicsWorldTest, RemovingWhatABodyRestsOnWakesItAndItFallsOn) {
    GameObject* lower = Ball("Lower", {0, 25});
    GameObject* upper = Ball("Upper", {0, 75});
    Seconds(3);
    // The upper ball must be asleep before its support goes, or the fall below would not show that
    // the removal wakes it.
    ASSERT_FALSE(upper->GetComponent<Rigidbody2D>()->IsAwake());
    ASSERT_NEAR(upper->GetComponent<Rigidbody2D>()->position().y, 0.75f, 0.03f);
    lower->SetActive(false);
    Seconds(2);
    EXPECT_NEAR(upper->GetComponent<Rigidbody2D>()->position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsWorldTest, FramesBetweenStepsAreInterpolated) {
    GameObject* ball = Ball("Ball", {0, 500});
    auto* body = ball->GetComponent<Rigidbody2D>();
    // 1/120 s frames: two frames per fixed step; the transform moves on every frame while the
    // body moves only on steps.
    float last = ball->transform().position().y;
    int moved = 0;
    for (int i = 0; i < 40; ++i) {
        engine.Step(1.f / 120);
        float y = ball->transform().position().y;
        moved += y < last - 1e-3f;
        last = y;
    }
    // 40 frames cover a third of a second, about 16 fixed steps, so a transform that moved only on
    // steps would fall well short of 36.
    EXPECT_GE(moved, 36);
    // The drawn position lies between the last two steps, so a falling ball is shown at or above
    // its body.
    EXPECT_GE(ball->transform().position().y, body->position().y * 100 - 1e-2f);
}

TEST_F(PhysicsWorldTest, TheWorldGoingFirstLeavesItsBodiesSafe) {
    GameObject* ball = Ball("Ball", {0, 100});
    Seconds(0.1f);
    DestroyImmediate(world);
    EXPECT_FALSE(ball->GetComponent<Rigidbody2D>()->simulated());
    // The ball still holds a body component whose world is gone; deactivating it and running
    // frames must not reach for that world.
    ball->SetActive(false);
    Seconds(0.1f);
}

}  // namespace
