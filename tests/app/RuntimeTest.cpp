/*
 * Drives a headless engine runtime by hand and checks what a player would see or hear: taps, a
 * screenshot, a window's life and a playing clip. The fixture builds a runtime with its own data
 * directory, registers the game's components and scenes, and leaves the demo scene loaded and
 * started. The clock is manual, so game time passes only through Step, and the cases count in
 * frames of 1/60 s. A change asked for in one call is therefore checked only after enough steps.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "framework/ui/GameUIManager.h"
#include "setup/GameSetup.h"

namespace {
struct RuntimeTest : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's data.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("songquiz-runtime-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Runtime> runtime;
    void SetUp() override {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.headless = true,
                                                                           .manualClock = true,
                                                                           .dataDir = dir.string(),
                                                                           .overlayDir = {},
                                                                           .assetsDir = {}});
        songquiz::RegisterAllComponents();
        songquiz::RegisterScenes(*runtime);
        // The game opens "Home"; these cases look at the engine's own demo scene.
        runtime->engine().Scenes().LoadScene("EngineDemo");
        // The scene is built at the end of the first frame and starts in the second.
        runtime->Step(1.f / 60);
        runtime->Step(1.f / 60);
    }
    void TearDown() override {
        // The runtime goes first, so that its data directory is not removed while it still runs.
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
};
}  // namespace

TEST_F(RuntimeTest, DemoControlsAnswerTaps) {
    auto* counter = engine::GameObject::Find("EngineDemo(Clone)/Panel/Counter");
    ASSERT_NE(counter, nullptr);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(runtime->ui().Tap("EngineDemo(Clone)/Panel/TapButton"));
        // A few frames pass after each tap, so the two taps count as separate clicks and the label
        // is up to date when it is read.
        for (int f = 0; f < 3; ++f) runtime->Step(1.f / 60);
    }
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text, "点击次数: 2");
}

TEST_F(RuntimeTest, ScreenshotShowsTheScreen) {
    auto png = dir / "shot.png";
    ASSERT_TRUE(runtime->SaveScreenshot(png.string()));
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    // The title's dark rich text sits on a light background: both must be present.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // The band is 80 rows of 720 pixels, 57600 in all. The limits below ask for a little dark text
    // on plenty of light ground, not for exact glyph shapes.
    int dark = 0, light = 0;
    auto* px = static_cast<uint8_t*>(rgba->pixels);
    for (int y = 80; y < 160; ++y)
        for (int x = 0; x < 720; ++x) {
            // Rows are found by pitch, as a surface may pad them. RGBA32 fixes the byte order, so
            // p[0] to p[2] are red, green and blue on any machine.
            uint8_t* p = px + y * rgba->pitch + x * 4;
            int lum = (p[0] + p[1] + p[2]) / 3;
            dark += lum < 100;
            light += lum > 200;
        }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    EXPECT_GT(dark, 500);
    EXPECT_GT(light, 10000);
}

TEST_F(RuntimeTest, FrameworkDemoWindowOpensAnimatesAndCloses) {
    runtime->engine().Scenes().LoadScene("FrameworkDemo");
    // Three frames are enough for the scene to be built and started, yet few enough to catch the
    // window while it is still scaling in.
    for (int f = 0; f < 3; ++f) runtime->Step(1.f / 60);
    auto* manager = vumo::uiframework::GameUIManager::Peek();
    ASSERT_NE(manager, nullptr);
    auto* window = manager->GetUI("ExampleWindow");
    ASSERT_NE(window, nullptr);
    engine::GameObject* root = window->PanelRoot();
    ASSERT_NE(root, nullptr);
    engine::GameObject* panel = root->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    // The handle turns false once the object is destroyed. The raw `root` pointer could not tell
    // and must not be used after the close.
    engine::Handle<engine::GameObject> alive(root);
    // The scale is copied now, because a second later the same field reads 1.
    float opening = panel->transform().localScale.x;
    for (int f = 0; f < 60; ++f) runtime->Step(1.f / 60);
    EXPECT_LT(opening, 1.f) << "the window scales in";
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1.f);
    ASSERT_TRUE(runtime->ui().Tap(panel->FindChild("BtnClose")));
    for (int f = 0; f < 60; ++f) runtime->Step(1.f / 60);
    EXPECT_EQ(manager->GetUI("ExampleWindow"), nullptr);
    EXPECT_FALSE(alive) << "the closed window is destroyed";
}

// A headless run opens no sound device (nothing to wait for at exit), yet clips decode, so
// sources keep time and show a spectrum as with a device.
TEST_F(RuntimeTest, HeadlessRunOpensNoSoundDeviceButClipsStillDecodeAndKeepTime) {
    ASSERT_NE(engine::AudioService::Current(), nullptr);
    EXPECT_FALSE(engine::AudioService::Current()->open());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto clip = engine::AudioClip::FromFile(std::string(SONGQUIZ_SOURCE_DIR) +
                                            "/tests/engine/audio/data/tone-440.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    ASSERT_GT(clip->length(), 0.5f);
    auto* go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    // 30 steps of 1/60 s make 0.5 s, which is shorter than the clip, so it must still be playing.
    // The tolerance of 0.05 s is three frames.
    for (int i = 0; i < 30; ++i) runtime->Step(1.f / 60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 0.05);
    std::vector<float> spectrum(64);
    source->GetSpectrumData(spectrum);
    // Starting from 0, the maximum stays 0 for a silent spectrum, and the last check then fails.
    float loudest = 0;
    for (float v : spectrum) loudest = std::max(loudest, v);
    EXPECT_GT(loudest, 0.f);
}
