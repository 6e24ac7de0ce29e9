// Figures of the strategy-"B" overlay: the red-packet rain at its densest and the lottery wheels
// spinning under their blinking lamps, each frame updated, laid out and drawn by the software
// renderer at 720x1280, with the heap allocations of a frame once the rain runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "FigureSupport.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red2ChanceLotteryWindow.h"
#include "cashRedPacket/ui/Red2LotteryWindow.h"
#include "cashRedPacket/ui/Red2RedRainPlane.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIService.h"
#include "framework/startup/FrameworkComponents.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/Windows.h"
#include "support/QuietRedPacketListener.h"

namespace {

using namespace vumo::cashRedPacket;
using namespace figures;

struct Frames {
    std::vector<double> ms;
    long allocations = 0;
    int counted = 0;
};

// One frame: update, layout and software drawing; the allocations it made when `count`.
void Frame(engine::Runtime& runtime, Frames& into, bool count) {
    runtime.ui().RequestRedraw();
    long before = AllocationCount();
    auto t0 = Clock::now();
    runtime.Step(1.f / 60);
    into.ms.push_back(Ms(Clock::now() - t0));
    if (count) {
        into.allocations += AllocationCount() - before;
        ++into.counted;
    }
}

void Report(const char* what, const Frames& f) {
    Stats s = Of(f.ms);
    std::printf("%s: p50 %.2f ms, p99 %.2f ms, max %.2f ms over %zu frames", what, s.p50, s.p99,
                s.max, f.ms.size());
    if (f.counted)
        std::printf(", %.2f allocations a frame", double(f.allocations) / double(f.counted));
    std::printf("\n");
}

}  // namespace

// Optional arguments name PNGs of the rain at its densest and of the wheel turning.
int main(int argc, char** argv) {
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-redpacket-b-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::Random::Seed(7);
    engine::Runtime runtime({.headless = true,
                             .manualClock = true,
                             .dataDir = dir.string(),
                             .overlayDir = {},
                             .assetsDir = {}});
    engine::PlayerPrefs::DeleteAll();
    RegisterFrameworkComponents();
    RegisterRedPacketCoreComponents();
    RegisterRedPacketUiComponents();
    testsupport::QuietRedPacketListener host;
    host.config.red2_isOpenRedRain = true;
    host.config.red2_isOpenLottery = true;
    host.config.red2_isOpenSign = true;
    host.config.red2_isTenCountDownRed = false;
    CGBase::SetUserStrategy("B");
    RedPacketGlobalConfig::redPacketListener = &host;
    vumo::uiframework::ResourcesMgr::GetInstance()->SetLoadExtraPath(
        RedPacketGlobalConfig::UI_PATH);
    GlobalRedPacketManager::Init();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    manager->gcNewLogin = std::make_shared<GCNewLogin>();
    manager->gcNewLogin->totalPassCount = 5;
    manager->gcNewLogin->surplusDrawNum = 20;
    manager->isLoginSuccess = true;
    manager->isInitModels = true;
    auto tables = std::make_shared<GCInitModel>();
    for (int k = 1; k <= 8; ++k) {
        tables->newDrawPage.push_back({k, 0.1 * k, std::to_string(k) + "元", 0});
        tables->cashDrawPage.push_back({k, k % 2 ? 2 : 1, 0.5, "0.5元"});
    }
    GCInitModel::SetGcInitModel(tables);

    auto renderer = engine::Renderer::Create({});
    runtime.ui().SetRenderer(renderer.get());
    namespace Windows = vumo::uiframework::Windows;
    if (!Windows::Open("Red2AutoWindow")) return 1;
    for (int i = 0; i < 30; ++i) runtime.Step(1.f / 60);
    auto* windows = vumo::uiframework::GameUIManager::Peek();
    engine::GameObject* root = windows->GetUI("Red2AutoWindow")->PanelRoot();
    auto* rain = root->FindChild("Content/Red2RedRainPlane")->GetComponent<Red2RedRainPlane>();
    if (!rain) return 1;

    // Rains one after another; the first fills the packet pool, the later ones are measured
    // from their second second on, when the sky is fullest. The last rains run without drawing,
    // which tells the update and layout from the drawing.
    Frames dense, undrawn;
    size_t most = 0;
    bool shot = false;
    for (int n = 0; n < 12; ++n) {
        if (n == 8) runtime.ui().SetRenderer(nullptr);
        rain->CreateRedRain();
        rain->isRequest = true;  // no reply is coming: the rain ends showing nothing
        for (int f = 0; f < 60 * 5 && (rain->isRaining() || f < 2); ++f) {
            const bool densest = f >= 90 && rain->isStartCreateRedRain;
            if (n == 0 || !densest) {
                runtime.Step(1.f / 60);
                continue;
            }
            Frame(runtime, n < 8 ? dense : undrawn, true);
            most = std::max(most, rain->redRainList.size());
            if (argc > 1 && !shot && f >= 175) shot = runtime.SaveScreenshot(argv[1]);
        }
        rain->isRequest = false;
    }
    std::printf("red-packet rain at its densest (up to %zu packets falling), ", most);
    Report("one frame at 720x1280", dense);
    Report("the same rain, update and layout without drawing", undrawn);
    runtime.ui().SetRenderer(renderer.get());

    // The wheel turning for its 3 s, over the overlay whose lottery plane blinks.
    if (!Windows::Open("Red2LotteryWindow")) return 1;
    for (int i = 0; i < 30; ++i) runtime.Step(1.f / 60);
    auto* wheel = windows->GetUI<Red2LotteryWindow>();
    GCLotteryTrigger draw;
    draw.areaId = 3;
    draw.surplusDrawNum = 19;
    wheel->StartWheel(draw);
    Frames spinning;
    for (int i = 0; i < 600; ++i) {
        if (wheel->rotateTimer > 2.8f) wheel->rotateTimer = 0;  // keep it turning
        Frame(runtime, spinning, i >= 60);
        if (argc > 2 && i == 100) runtime.SaveScreenshot(argv[2]);
    }
    Report("lottery wheel spinning, one frame at 720x1280", spinning);
    windows->CloseUI<Red2LotteryWindow>();
    for (int i = 0; i < 30; ++i) runtime.Step(1.f / 60);

    // The lit-cell lottery: lamps blinking and the light running round the ring.
    if (!Windows::Open("Red2ChanceLotteryWindow", Red2ChanceLotteryParams{.type = 1})) return 1;
    for (int i = 0; i < 30; ++i) runtime.Step(1.f / 60);
    auto* ring = windows->GetUI<Red2ChanceLotteryWindow>();
    ring->isStart = true;
    ring->startId = 0;
    ring->endId = 3 * int(ring->CellCount()) + 5;
    Frames lit;
    for (int i = 0; i < 600; ++i) {
        if (ring->rotateTimer > 4.8f) ring->rotateTimer = 0;
        Frame(runtime, lit, i >= 60);
    }
    Report("lit-cell lottery with its lamps, one frame at 720x1280", lit);

    runtime.ui().SetRenderer(nullptr);
    RedPacketGlobalConfig::redPacketListener = nullptr;
    std::filesystem::remove_all(dir);
    return 0;
}
