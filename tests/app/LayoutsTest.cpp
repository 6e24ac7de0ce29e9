/*
 * Checks layout files from two sides. One test walks the resource tree and validates each
 * `.layout` file it finds. The other goes through the registered windows, validates each one's
 * layout, then builds it and looks for the window's controller.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
#include "framework/ui/GameUIManager.h"
#include "setup/GameSetup.h"

// Every layout in the tree must name known components and fields only.
TEST(LayoutsTest, EveryLayoutInTheTreeIsValid) {
    engine::Engine engine({.manualClock = true});
    // Comes before the first Validate, so that the game's components count as known.
    songquiz::RegisterAllComponents();
    namespace fs = std::filesystem;
    fs::path root = fs::path(SONGQUIZ_SOURCE_DIR) / "assets" / "Resources";
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".layout") continue;
        // Layouts are named relative to the root, with forward slashes and no extension:
        // `root/ui/Home.layout` becomes `ui/Home`.
        std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::Layout::Validate(path, errors)) << path;
        for (auto& e : errors) ADD_FAILURE() << e;
        ++checked;
    }
    // An empty walk would pass the loop without checking a thing.
    EXPECT_GT(checked, 0);
}

// Every window the game registers opens from a layout that validates and carries that window's
// controller on its root.
TEST(LayoutsTest, EveryRegisteredWindowHasAValidLayoutWithItsController) {
    engine::Engine engine({.manualClock = true});
    songquiz::RegisterAllComponents();
    auto windows = vumo::uiframework::GameUIManager::RegisteredWindows();
    EXPECT_FALSE(windows.empty());
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        // A kept window gives its path in full, the others relative to UI_PATH.
        std::string path =
            w.kept ? w.layout
                   : std::string(vumo::cashRedPacket::RedPacketGlobalConfig::UI_PATH) + w.layout;
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::Layout::Validate(path, errors)) << path;
        for (auto& e : errors) ADD_FAILURE() << e;
        engine::GameObject* root = engine::Layout::Instantiate(path);
        ASSERT_NE(root, nullptr) << path;
        bool carries = false;
        // Looks at the root's own components only, so a controller on a child does not count.
        for (auto& c : root->components()) carries = carries || c->TypeName() == w.ctrl;
        EXPECT_TRUE(carries) << path << " has no " << w.ctrl << " on its root";
    }
}
