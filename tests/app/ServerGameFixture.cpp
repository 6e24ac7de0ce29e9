/*
 * Runs the game against loopback fakes of its servers and lets tests read and tap what is on
 * screen. ServeFakes clears the directory, fills the clip host and writes the overlay; Open then
 * starts the game on that overlay and routes its server-url hook to the fake game server. From
 * there PumpUntil advances frames while the servers answer, and the window helpers resolve a
 * window name and a child path, giving null, false or a marker text when the lookup finds nothing.
 * TearDown closes the game before it resets the state that outlives a test.
 */
#include "ServerGameFixture.h"

#include <unistd.h>

#include <chrono>

#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "fakes/FakeAdAdapter.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowBase.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

namespace gametest {

using Json = nlohmann::json;

Json Level(int id) {
    std::string n = std::to_string(id);
    return {{"passID", id},
            {"fileName", "clip" + n},
            {"names", {"A" + n, "B" + n, "C" + n}},
            {"type", 1}};
}

std::string CashBar() {
    auto* bar = vumo::cashRedPacket::Red2CashTopPlane::Newest();
    auto* text = bar ? bar->moneyText.Get() : nullptr;
    return text ? text->text : "<no cash bar>";
}

// A curIndex of -1 means that no answer is picked yet. The null checks stand before the reads they
// guard, so this can be polled while the main scene is still loading.
int WaitingLevel() {
    SongManager* s = SongManager::Instance();
    if (!GameRun::Active(kQuiz) || !s || !s->curLevelData || s->curIndex != -1 ||
        s->AwaitingVerdict())
        return 0;
    return s->curLevelData->passID;
}

void OpenStrategyBPlanes(Json& c) {
    c["redPacketConfig"]["red2_isOpenRedRain"] = true;
    c["redPacketConfig"]["red2_isOpenSign"] = true;
    c["redPacketConfig"]["red2_isOpenLottery"] = true;
    c["redPacketConfig"]["red2_isTenCountDownRed"] = false;
}

// A delayed reply counts if it stayed intact. Parsing runs without exceptions: malformed text
// leaves a discarded value in `body`, which is_object then turns down. A body that holds "TIPS" is
// refused even where it parses as an object.
bool Readable(const fakes::FaultInjector::Outcome& o, Json& body) {
    using Fault = fakes::FaultInjector::Fault;
    if (!o.done || o.status != 200 || o.fault == Fault::Dropped || o.fault == Fault::Huge ||
        (o.fault == Fault::Delay && !o.intact))
        return false;
    body = Json::parse(o.delivered, nullptr, false);
    return body.is_object() && o.delivered.find("TIPS") == std::string::npos;
}

std::string BrokenReplies(const fakes::FaultInjector& faults) {
    std::string log;
    for (const auto& o : faults.Outcomes())
        if (o.fault != fakes::FaultInjector::Fault::None)
            log += o.path + ":" + fakes::FaultInjector::Name(o.fault) + " ";
    return log;
}

// The process id in the path keeps test processes that run side by side out of one another's
// directories. In the initializers signKey and package are the parameters, so the fakes do not
// depend on the order of the members.
ServerGameFixture::ServerGameFixture(const std::string& name, const std::string& signKey,
                                     const std::string& package)
    : dir(std::filesystem::temp_directory_path() /
          ("songquiz-" + name + "-" + std::to_string(::getpid()))),
      signKey(signKey),
      package(package),
      red(signKey, package),
      songs(signKey, package) {}

void ServerGameFixture::ServeFakes(int clipCount, int64_t playerId,
                                   const std::function<void(Json& config)>& tweak) {
    std::filesystem::remove_all(dir);
    std::string mp3 = ShippedClip();
    // ASSERT_FALSE leaves this function at once, so without a clip neither overlay nor ad network
    // is set up; when SetUp made the call, gtest then skips the test body.
    ASSERT_FALSE(mp3.empty());
    for (int id = 1; id <= clipCount; ++id) clips.Put("clip" + std::to_string(id), mp3);
    songs.SetPlayerId(playerId);
    WriteOverlay(tweak);
    InstallFakeAdNetwork();
}

void ServerGameFixture::WriteOverlay(const std::function<void(Json& config)>& tweak) {
    WriteServerOverlay(dir / "overlay", {signKey, package, clips.BaseUrl(), red.BaseUrl()}, tweak);
}

void ServerGameFixture::TearDown() {
    // The game closes first, while its servers and its data directory still exist.
    game.Close();
    fakes::FakeAdAdapter::Uninstall();
    SongPoolManager::ClipHostUrl.clear();
    std::filesystem::remove_all(dir);
}

void ServerGameFixture::Open() {
    game.Open((dir / "data").string(), (dir / "overlay").string());
    GameConfigManager::Hooks().setServerUrls = [this](const std::vector<std::string>&) {
        GameNet::GameNetWorkManager::SetUrl(songs.BaseUrl());
    };
}

bool ServerGameFixture::PumpUntil(const std::function<bool()>& done, float maxSeconds) {
    return game.UntilServed(done, maxSeconds, pauseMs);
}

void ServerGameFixture::Pump(float seconds) {
    PumpUntil([] { return false; }, seconds);
}

void ServerGameFixture::LandInFlight(std::initializer_list<const fakes::FaultInjector*> faults) {
    // One start time serves the whole list: if the first injector takes four seconds, the second
    // has two left.
    const auto start = std::chrono::steady_clock::now();
    for (const fakes::FaultInjector* f : faults)
        while (f->IntactInFlight() > 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(6))
            Pump(0.1f);
}

vumo::uiframework::WindowBase* ServerGameFixture::Window(const std::string& name) {
    auto* windows = vumo::uiframework::GameUIManager::Peek();
    return windows ? windows->GetUI(name) : nullptr;
}

engine::GameObject* ServerGameFixture::InWindow(const std::string& name, const std::string& path) {
    auto* window = Window(name);
    engine::GameObject* root = window ? window->PanelRoot() : nullptr;
    return root ? root->FindChild(path) : nullptr;
}

std::string ServerGameFixture::WindowText(const std::string& name, const std::string& path) {
    engine::GameObject* go = InWindow(name, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none: " + path + ">";
}

bool ServerGameFixture::WindowActive(const std::string& name, const std::string& path) {
    engine::GameObject* go = InWindow(name, path);
    return go && go->activeInHierarchy();
}

bool ServerGameFixture::TapInWindow(const std::string& name, const std::string& path) {
    engine::GameObject* go = InWindow(name, path);
    if (!go || !go->activeInHierarchy() || !game.runtime->ui().Tap(go)) return false;
    game.Frames(2);
    return true;
}

}  // namespace gametest
