/*
 * Checks that scene loads take effect at frame ends, that a background load can be held back, and
 * that a kept object outlives a scene change. Registered builder functions fill the scenes, and a
 * callback notes the load order.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

TEST(SceneTest, SingleAndBackgroundLoads) {
    Engine engine({.manualClock = true});
    auto& scenes = engine.Scenes();
    scenes.Register("Home", [](Scene&) { GameObject::Create("HomeRoot"); });
    scenes.Register("MainScene", [](Scene&) { GameObject::Create("MainRoot"); });
    std::vector<std::string> loaded;
    scenes.AddSceneLoaded([&](Scene& s) { loaded.push_back(s.name()); });

    scenes.LoadScene("Home");
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr) << "applies at the end of the frame";
    engine.Step(0.1f);
    ASSERT_NE(GameObject::Find("HomeRoot"), nullptr);
    GameObject* keep = GameObject::Create("Keep");
    // Without this the object would leave together with "Home" when the next scene replaces it.
    DontDestroyOnLoad(keep);

    auto op = scenes.LoadSceneAsync("MainScene");
    // Holds the load at 0.9 for as long as it is false, with the old scene still in place; the
    // switch happens only after it turns true.
    op->allowSceneActivation = false;
    engine.Run(10, 0.1f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    op->allowSceneActivation = true;
    engine.Run(2, 0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Keep"), keep);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Home", "MainScene"}));
    EXPECT_EQ(scenes.ActiveScene().name(), "MainScene");
}
