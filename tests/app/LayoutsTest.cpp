#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "setup/GameSetup.h"

// Every layout in the tree must name known components and fields only.
TEST(LayoutsTest, EveryLayoutInTheTreeIsValid) {
    engine::Engine engine({.manualClock = true});
    songquiz::RegisterAllComponents();
    namespace fs = std::filesystem;
    fs::path root = fs::path(SONGQUIZ_SOURCE_DIR) / "assets" / "Resources";
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".layout") continue;
        std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::Layout::Validate(path, errors)) << path;
        for (auto& e : errors) ADD_FAILURE() << e;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
