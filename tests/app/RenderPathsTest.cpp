#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIService.h"
#include "framework/ui/GameUIManager.h"

using gametest::GameRun;
using vumo::uiframework::GameUIManager;

namespace {

struct Difference {
    double meanAbs = 0;   // per channel, 0..255
    double farShare = 0;  // pixels with a channel off by more than 32
};

Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    Difference d;
    if (a.size() != b.size() || a.empty()) return {255, 1};
    long far = 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        for (int k = 0; k < 32; k += 8) {
            int diff = std::abs(int(a[i] >> k & 255) - int(b[i] >> k & 255));
            sum += diff;
            worst = std::max(worst, diff);
        }
        far += worst > 32;
    }
    d.meanAbs = sum / (a.size() * 4.0);
    d.farShare = double(far) / a.size();
    return d;
}

// The current screen drawn by the software fast path and by the plain reference path.
void ExpectBothPathsAlike(GameRun& game, const std::string& what) {
    SCOPED_TRACE(what);
    engine::UIService& ui = game.runtime->ui();
    engine::DrawList list;
    ui.RebuildLayout();
    ui.BuildDrawList(list);
    std::vector<uint32_t> pictures[2];
    for (int reference = 0; reference < 2; ++reference) {
        auto renderer = engine::Renderer::Create({.reference = reference == 1});
        ASSERT_NE(renderer, nullptr);
        // Twice: the second frame is drawn from what the first one cached.
        for (int pass = 0; pass < 2; ++pass) {
            renderer->Begin(ui.clearColor);
            renderer->Draw(list);
            renderer->Present();
        }
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(pictures[reference], w, h));
    }
    Difference d = Compare(pictures[0], pictures[1]);
    EXPECT_LE(d.meanAbs, 0.25) << what;
    EXPECT_LE(d.farShare, 0.001) << what;
}

// What `kept` shows after drawing frame by frame (only where frames changed) against the
// current screen drawn whole by the reference path.
void ExpectKeptPictureIsTheWholeFrame(GameRun& game, engine::Renderer& kept,
                                      const std::string& what) {
    SCOPED_TRACE(what);
    engine::UIService& ui = game.runtime->ui();
    auto reference = engine::Renderer::Create({.reference = true});
    ASSERT_NE(reference, nullptr);
    reference->Begin(ui.clearColor);
    reference->Draw(ui.lastDrawList());
    reference->Present();
    std::vector<uint32_t> pictures[2];
    int w = 0, h = 0;
    ASSERT_TRUE(kept.ReadPixels(pictures[0], w, h));
    ASSERT_TRUE(reference->ReadPixels(pictures[1], w, h));
    Difference d = Compare(pictures[0], pictures[1]);
    EXPECT_LE(d.meanAbs, 0.25) << what;
    EXPECT_LE(d.farShare, 0.001) << what;
}

}  // namespace

// Frames drawn only where they changed add up to the whole frame: through loading, the quiz
// with its countdown and flying bubble, the main screen, and a window opening and closing.
TEST(RenderPathsTest, FramesRedrawnWhereTheyChangedAddUpToTheWholeFrame) {
    auto dir =
        std::filesystem::temp_directory_path() / ("songquiz-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GameRun game;
    game.Open(dir.string());
    auto kept = engine::Renderer::Create({});
    ASSERT_TRUE(kept->KeepsPicture());
    game.runtime->ui().SetRenderer(kept.get());
    game.Seconds(0.5f);
    ExpectKeptPictureIsTheWholeFrame(game, *kept, "home");
    ASSERT_TRUE(game.EnterMainScene());
    for (int i = 0; i < 8; ++i) {
        game.Frames(7);
        ExpectKeptPictureIsTheWholeFrame(game, *kept, "loading " + std::to_string(i));
    }
    ASSERT_TRUE(game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz"); }, 10));
    for (int i = 0; i < 10; ++i) {
        game.Seconds(0.7f);
        ExpectKeptPictureIsTheWholeFrame(game, *kept, "quiz " + std::to_string(i));
    }
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Quiz/Top/Back"));
    game.Seconds(0.5f);
    ExpectKeptPictureIsTheWholeFrame(game, *kept, "main");
    GameUIManager* manager = GameUIManager::GetInstance();
    ASSERT_NE(manager->OpenUI("Red2TipsWindow"), nullptr);
    game.Frames(5);
    ExpectKeptPictureIsTheWholeFrame(game, *kept, "window opening");
    game.Seconds(1);
    manager->CloseUI("Red2TipsWindow");
    game.Seconds(0.5f);
    ExpectKeptPictureIsTheWholeFrame(game, *kept, "window closed");
    game.runtime->ui().SetRenderer(nullptr);
    game.Close();
    std::filesystem::remove_all(dir);
}

// The fast software path (images cached at screen size, direct blits) draws what SDL's own
// scaled copies draw: the main screen, the quiz, and every registered window once settled.
TEST(RenderPathsTest, FastSoftwarePathDrawsEveryScreenAsTheReferencePath) {
    auto dir =
        std::filesystem::temp_directory_path() / ("songquiz-paths-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GameRun game;
    game.Open(dir.string());
    game.Seconds(0.5f);
    ExpectBothPathsAlike(game, "home");
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz"); }, 10));
    game.Seconds(1.5f);
    ExpectBothPathsAlike(game, "quiz");
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Quiz/Top/Back"));
    game.Seconds(0.5f);
    ExpectBothPathsAlike(game, "main");

    GameUIManager* manager = GameUIManager::GetInstance();
    int compared = 0;
    for (const auto& w : GameUIManager::RegisteredWindows()) {
        if (!manager->OpenUI(w.name)) continue;  // needs server data to open
        game.Frames(5);                          // mid-way through the entry animation
        ExpectBothPathsAlike(game, w.name + " opening");
        game.Seconds(1.0f);
        ExpectBothPathsAlike(game, w.name);
        manager->CloseUI(w.name);
        game.Seconds(0.5f);
        ++compared;
    }
    EXPECT_GT(compared, 0);
    game.Close();
    std::filesystem::remove_all(dir);
}
