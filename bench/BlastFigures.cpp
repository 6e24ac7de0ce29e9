// Figures of the tap-to-blast game: one frame of a full, busy board (physics step, update,
// layout and software drawing at 720x1280) and the physics step alone for 60 bodies.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "FigureSupport.h"
#include "app/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIService.h"
#include "game/blast/EnergySystem.h"
#include "game/blast/GameManager.h"
#include "game/blast/ItemSpawner.h"
#include "game/blast/LevelManager.h"
#include "game/blast/MatchItem.h"

namespace {
using namespace figures;

// Starts from a size of 1, so only a list of two or more can win; with none on the board the
// result is null and the caller skips the tap. On a tie the first one found stays.
blast::MatchItem* LargestGroup() {
    blast::ItemSpawner* spawner = blast::ItemSpawner::instance();
    blast::MatchItem* best = nullptr;
    size_t bestSize = 1;
    for (auto* item : spawner->gameObject().GetComponentsInChildren<blast::MatchItem>()) {
        if (item->isDestroyed) continue;
        size_t n = item->GetNeighbouringSameItems().size();
        if (n > bestSize) best = item, bestSize = n;
    }
    return best;
}

// 60 circles dropped into a box, stepped alone; the board's figures.
double PhysicsStepMs(int bodies, int steps) {
    engine::Engine engine({.manualClock = true});
    engine::GameObject* root = engine::GameObject::Create("World");
    auto* world = root->AddComponent<engine::PhysicsWorld>();
    world->gravity = {0, -15};
    auto wall = [&](engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* go = engine::GameObject::Create("Wall", root);
        go->transform().anchoredPosition = at;
        go->transform().sizeDelta = size;
        go->AddComponent<engine::BoxCollider2D>();
    };
    // With boxes centred on their positions, the floor's top lies at -420 + 20 = -400 and the
    // walls' inner faces at -250 and 250. The floor spans -290 to 290, exactly out to the walls'
    // outer faces, which leaves no gap in the corners.
    wall({0, -420}, {580, 40});
    wall({-270, 150}, {40, 1400});
    wall({270, 150}, {40, 1400});
    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < bodies; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Ball", root);
        go->transform().sizeDelta = {60, 60};
        // Eight balls to a row: ball 59 is column 3 of row 7, at x = -200 + 171 = -29 and y = 500
        // + 490 = 990. Columns are 57 apart for objects 60 wide, so neighbours start slightly
        // overlapped and push each other.
        go->transform().anchoredPosition = {-200.f + float(i % 8) * 57, 500.f + float(i / 8) * 70};
        go->AddComponent<engine::Rigidbody2D>()->fixedRotation = true;
        go->AddComponent<engine::CircleCollider2D>();
        balls.push_back(go);
    }
    // One whole engine frame runs untimed, which keeps first-frame set-up out of the figure.
    engine.Step(1.f / 60);
    double total = 0;
    for (int s = 0; s < steps; ++s) {
        // At 0.02 s a step, 150 steps are 3 s of falling, so 3000 steps make 20 drops. The grid is
        // the starting one in units a hundred times smaller. The reset happens before t0 and is
        // not timed.
        if (s % 150 == 0)  // drop them again: a settled pile costs nothing
            for (size_t i = 0; i < balls.size(); ++i)
                balls[i]->transform().SetPosition(
                    world->ToCanvas({-2.f + float(i % 8) * 0.57f, 5.f + float(i / 8) * 0.7f}));
        auto t0 = Clock::now();
        world->StepNow(0.02f);
        total += Ms(Clock::now() - t0);
    }
    return total / steps;
}
}  // namespace

// An optional argument names a PNG to write the busy board to.
int main(int argc, char** argv) {
    // The process id in the name keeps runs at the same time apart, and a leftover directory is
    // removed so that old preferences cannot change the figures.
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-blast-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    gametest::GameRun game;
    game.Open(dir.string());
    // Stored before the scene loads, so anything that reads it while waking already sees 18,
    // beyond the level opened below.
    engine::PlayerPrefs::SetInt("HIGHEST_LEVEL", 18);
    game.runtime->engine().Scenes().LoadScene("Game");
    game.Frames(3);
    blast::LevelManager* levels = blast::LevelManager::instance();
    if (!levels) return 1;
    levels->OnClickLevel(12);  // a Score level of 60 items, six kinds
    game.Seconds(0.6f);
    levels->Play();
    blast::GameManager* gm = blast::GameManager::instance();
    // Play() does not open the board to taps at once. If it never opens within the limit, the
    // program fails instead of timing an idle board.
    if (!game.Until([gm] { return gm->TapsAllowed(); }, 20)) return 1;
    game.Seconds(2);
    gm->currentMoves = 100000;  // keeps the level running

    auto renderer = engine::Renderer::Create({});
    game.runtime->ui().SetRenderer(renderer.get());
    std::vector<double> frames;
    const int measured = 1200;
    for (int i = 0; i < measured; ++i) {
        // A blast every second: pieces fly off, the board falls and refills.
        if (i % 60 == 0 && gm->TapsAllowed())
            if (blast::MatchItem* item = LargestGroup()) gm->OnItemTapped(*item);
        // An unchanged frame would not be redrawn, so each one is forced. Finding the group and
        // tapping it lie before t0; only the frame that follows is timed.
        game.runtime->ui().RequestRedraw();
        auto t0 = Clock::now();
        game.Frames(1);
        frames.push_back(Ms(Clock::now() - t0));
    }
    Stats s = Of(frames);
    // Has to come before the renderer is detached and the game closed.
    if (argc > 1) game.runtime->SaveScreenshot(argv[1]);
    std::printf(
        "busy full board (%d bodies), one frame with update, physics, layout and software "
        "drawing at 720x1280: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
        gm->world()->bodyCount(), s.p50, s.p99, s.max);
    game.runtime->ui().SetRenderer(nullptr);
    game.Close();
    std::filesystem::remove_all(dir);

    std::printf("physics step alone, 60 falling bodies in the board's box: %.3f ms a step\n",
                PhysicsStepMs(60, 3000));
    return 0;
}
