#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameRun.h"
#include "game/SongManager.h"

using gametest::GameRun;

namespace {

// Share of pixels that are neither the background's purple nor near it: text and controls.
double Detail(const std::string& png) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    long bright = 0;
    auto* px = static_cast<uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            uint8_t* p = px + y * rgba->pitch + x * 4;
            bright += p[0] + p[1] + p[2] > 600 || (p[0] > 200 && p[2] < 100);
        }
    double share = double(bright) / (rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

}  // namespace

// The main screens rendered headless; SONGQUIZ_SCREENSHOT_DIR keeps the PNGs for a look.
TEST(ScreenshotsTest, HomeMainAndQuizScreensShowTheirControls) {
    auto dir =
        std::filesystem::temp_directory_path() / ("songquiz-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const char* keep = std::getenv("SONGQUIZ_SCREENSHOT_DIR");
    std::filesystem::path out = keep ? std::filesystem::path(keep) : dir / "png";
    std::filesystem::create_directories(out);

    GameRun game;
    game.Open((dir / "data").string());
    game.Seconds(0.5f);
    ASSERT_TRUE(game.runtime->SaveScreenshot((out / "home.png").string()));
    ASSERT_TRUE(game.EnterMainScene());
    // The loading screen covers the main screen until the gate opens; look under it.
    ASSERT_TRUE(game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz"); }, 10));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Quiz/Top/Back"));
    game.Seconds(0.5f);
    ASSERT_TRUE(game.runtime->SaveScreenshot((out / "main.png").string()));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/StartBtn"));
    game.Seconds(1.5f);
    ASSERT_TRUE(game.runtime->SaveScreenshot((out / "quiz.png").string()));
    game.Close();

    for (const char* name : {"home.png", "main.png", "quiz.png"})
        EXPECT_GT(Detail((out / name).string()), 0.02) << name;
    std::filesystem::remove_all(dir);
}
