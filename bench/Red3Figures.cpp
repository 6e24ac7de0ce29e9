// Figures of the strategy-"C" draws: one frame of the 88 lamp wheel with its highlight running
// and one of the slot machine with its three reels turning, each updated, laid out and drawn by
// the software renderer at 720x1280, with the heap allocations of those frames.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "FigureSupport.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3Get88Window.h"
#include "cashRedPacket/ui/Red3TigerWheelWindow.h"
#include "cashRedPacket/ui/Red3UiComponents.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIService.h"
#include "framework/startup/FrameworkComponents.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"

namespace {

using namespace vumo::cashRedPacket;
using namespace figures;

// Both values cover only the Step call of each frame, not the work that keeps the animation going.
struct Figures {
    Stats frame;
    double allocationsPerFrame;
};

// Steps `frames` frames, each fully redrawn; `keepRunning` restarts the animation when it ends
// (outside the timed and counted part).
Figures Measure(engine::Runtime& runtime, int frames, const std::function<void()>& keepRunning) {
    std::vector<double> times;
    // Needed for a true count: push_back below runs before the counter is read again, so a growing
    // vector would add its own allocations to the frame's.
    times.reserve(size_t(frames));
    long allocations = 0;
    for (int i = 0; i < frames; ++i) {
        // Runs before the counter and the clock are read, so the cost of starting a new spin is
        // left out, though the frames that animate it are included.
        keepRunning();
        runtime.ui().RequestRedraw();
        const long before = AllocationCount();
        auto t0 = Clock::now();
        runtime.Step(1.f / 60);
        times.push_back(Ms(Clock::now() - t0));
        allocations += AllocationCount() - before;
    }
    // The division is done in double, so 600 allocations over 1200 frames show as 0.50 and not 0.
    // frames has to be above zero.
    return {Of(std::move(times)), double(allocations) / frames};
}

}  // namespace

int main() {
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-red3-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The manual clock lets every Step advance by the given 1/60 s however long the drawing takes,
    // so each run animates the same stretch of game time.
    engine::Runtime runtime(engine::RuntimeOptions{.headless = true,
                                                   .manualClock = true,
                                                   .dataDir = dir.string(),
                                                   .overlayDir = {},
                                                   .assetsDir = {}});
    engine::PlayerPrefs::DeleteAll();
    RegisterFrameworkComponents();
    RegisterRedPacketCoreComponents();
    RegisterRedPacketUiComponents();
    RegisterRed3UiComponents();
    // The strategy and the extra load path are set before the manager is initialised and before
    // any window opens.
    CGBase::SetUserStrategy("C");
    vumo::uiframework::ResourcesMgr::GetInstance()->SetLoadExtraPath(
        RedPacketGlobalConfig::UI_PATH);
    GlobalRedPacketManager::Init();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // No login takes place here, so the objects and flags that would follow one are filled in by
    // hand before the windows are opened.
    manager->gcNewLogin = std::make_shared<GCNewLogin>();
    manager->isLoginSuccess = manager->isInitModels = true;
    auto registration = std::make_shared<GCRegister>();
    registration->subModuleList = {"red88", "red100"};
    GCRegister::Instance = registration;
    auto tables = std::make_shared<GCInitModel>();
    // Makes areas 10 to 17 with bonus types 1, 2, 3, 1, 2, 3, 1, 2. The spin further down aims at
    // these same ids, so the two ranges must change together.
    for (int i = 0; i < 8; ++i) {
        SingleDraw88Template a;
        a.areaId = 10 + i;
        a.bonusType = 1 + i % 3;
        a.desc = "奖品" + std::to_string(i);
        tables->singleADraw.push_back(a);
    }
    tables->constants = CDrawConstantTemplate{.maxSingle88DrawCount = 30, .maxCapsuleCount = 3};
    GCInitModel::SetGcInitModel(tables);
    manager->gcNewLogin->singleADrawRemainTime = 86400;
    // Called only once the tables and the remaining time are in place.
    manager->InitRed388CountData();

    auto renderer = engine::Renderer::Create({});
    runtime.ui().SetRenderer(renderer.get());
    auto* windows = vumo::uiframework::GameUIManager::GetInstance();
    // At 1/60 s a frame the warm-up is 2 s and a full measurement 20 s of game time; the two
    // comparison runs use half of that, 10 s.
    const int warmup = 120, measured = 1200;

    // For comparison: the same redraw of an empty screen, and of the wheel standing still.
    auto nothing = [] {};
    // The result is dropped: this only gets first-time work, such as filling caches, out of the
    // way of the next measurement.
    Measure(runtime, warmup, nothing);
    Figures empty = Measure(runtime, measured / 2, nothing);

    // The 88 lamp wheel: the light runs for ever (a new spin as soon as one stops).
    auto* wheel = windows->OpenUI<Red3Get88Window>();
    if (!wheel) return 1;
    Measure(runtime, warmup, nothing);
    Figures still = Measure(runtime, measured / 2, nothing);
    int area = 0;
    auto spin = [&] {
        // A spin is started only when none is running, so the highlight is never cut short. area
        // is captured by reference and goes on from warm-up to measurement: 10, 11 and so on to
        // 17, then 10 again.
        if (!wheel->spin.isStart) wheel->spin.Start(10 + (area++ % 8));
    };
    // Warming up with the same callback means the measured frames begin with the highlight already
    // moving.
    Measure(runtime, warmup, spin);
    Figures w = Measure(runtime, measured, spin);
    windows->CloseUI<Red3Get88Window>();
    runtime.Step(1.f / 60);
    // With the step above this gives the closed wheel about half a second to go away, so its last
    // frames do not fall into the slot machine's figures.
    for (int i = 0; i < 30; ++i) runtime.Step(1.f / 60);

    // The slot machine: three reels turning, restarted whenever all have stopped.
    auto* slot = windows->OpenUI<Red3TigerWheelWindow>();
    if (!slot) return 1;
    Red3TigerWheelWindowCtrl* c = slot->ctrl();
    // Plain pointers read once from the open window, so they may be used only while it stays open.
    // An empty entry is passed over by the null test in turn.
    Red3TigerNumRotate* reels[] = {c->FirstRotateItem.Get(), c->SecondRotateItem.Get(),
                                   c->ThirdRotateItem.Get()};
    int digit = 0;
    // Each reel is tested on its own, so one that has ended turns again without waiting for the
    // others. Three that end together get 0, 1, 2, the next three 3, 4, 5, and after 9 the digits
    // begin at 0 again.
    auto turn = [&] {
        for (Red3TigerNumRotate* r : reels)
            if (r && r->isRotateOver()) r->DoRotate(digit++ % 10, nullptr);
    };
    Measure(runtime, warmup, turn);
    Figures s = Measure(runtime, measured, turn);

    std::printf("empty screen, full redraw at 720x1280: p50 %.2f ms, p99 %.2f ms\n",
                empty.frame.p50, empty.frame.p99);
    std::printf(
        "88 lamp wheel standing still (lamps blinking), full redraw: p50 %.2f ms, p99 %.2f ms; "
        "%.2f heap allocations a frame\n",
        still.frame.p50, still.frame.p99, still.allocationsPerFrame);
    std::printf(
        "88 lamp wheel, highlight running: one frame with update, layout and software drawing "
        "at 720x1280: p50 %.2f ms, p99 %.2f ms, max %.2f ms; %.2f heap allocations a frame\n",
        w.frame.p50, w.frame.p99, w.frame.max, w.allocationsPerFrame);
    std::printf(
        "slot machine, three reels turning: one frame with update, layout and software drawing "
        "at 720x1280: p50 %.2f ms, p99 %.2f ms, max %.2f ms; %.2f heap allocations a frame\n",
        s.frame.p50, s.frame.p99, s.frame.max, s.allocationsPerFrame);
    // The ui was handed a raw pointer. renderer is declared after runtime and so is destroyed
    // first, which would leave the runtime with a dangling pointer if it were not cleared here.
    runtime.ui().SetRenderer(nullptr);
    std::filesystem::remove_all(dir);
    return 0;
}
