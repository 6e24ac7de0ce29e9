/*
 * Turns the red-packet module's callbacks into actions on the game's ads, songs, scenes and player
 * display. A successful login copies the module's player data into GameplayConstants and Main,
 * empties the song managers and asks for songs anew. A judged pass takes two steps: OnGamePassOpen
 * reports the result and moves the level counter, and OnGamePassClick later runs the continuation
 * that waits on the reward window. The scene objects are looked up at the time of the call and
 * tested for null, so a step whose target is absent is skipped while the others still run.
 */
#include "game/RedManagerListener.h"

#include "ads/AdShowListener.h"
#include "ads/PuzzleADManager.h"
#include "analytics/DataTrackingManager.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GamePlugin.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"
#include "game/LoadManager.h"
#include "game/Main.h"
#include "game/MainScene.h"
#include "game/RedManager.h"
#include "game/ScenesManager.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "game/effects/PaoMaDengManager.h"

using GameBrisko::Game::Common::GameplayConstants;
using vumo::cashRedPacket::CGBase;
using vumo::cashRedPacket::GlobalRedPacketManager;
namespace prefs = engine::PlayerPrefs;

namespace {

const VumoGames::Config::GameConfig& CurrentConfig() {
    return VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().GetConfig();
}

// Gives 0 when there is no Main, so the module's level questions and the tracking events still get
// a number.
int RealLevelId() {
    Main* main = Main::instance();
    return main ? main->reallevelId : 0;
}

void OpenRedPacket() {
    if (auto* envelope = vumo::cashRedPacket::RedEnvelopeManager::Instance())
        envelope->OpenRedPacket();
}

// SetActive is called just when the state differs, and a missing scene or button is passed over.
void SyncWheelButton(bool on) {
    MainScene* main = MainScene::Instance();
    if (engine::GameObject* wheel = main ? main->WheelButton.Get() : nullptr)
        if (wheel->activeSelf() != on) wheel->SetActive(on);
}

void StartMarquee() {
    if (PaoMaDengManager* marquee = PaoMaDengManager::Instance()) marquee->StartShowTips();
}

// PuzzleADManager's rewarded video: onReward when earned, onPrice with the close's price; false
// when none was shown.
bool ShowRewardVideo(const std::string& position, bool needTips, std::function<void()> onReward,
                     std::function<void(double)> onPrice) {
    PuzzleADManager* ads = PuzzleADManager::Instance();
    return ads &&
           ads->ShowRewardVideoBase(position, std::move(onReward), std::move(onPrice), needTips);
}

}  // namespace

// The presence of FirstRedOpenKey decides, not its value. The free open returns before the
// counter, so RedTimesKey counts paid opens alone.
void RedManagerListener::onOpen() {
    // The first open is free; later ones cost a rewarded video.
    if (!prefs::HasKey(FirstRedOpenKey)) {
        prefs::SetInt(FirstRedOpenKey, 1);
        OpenRedPacket();
        return;
    }
    // The reward callback holds a plain this, so the listener must still exist when the video
    // ends. With nullptr for onPrice, a close without a reward opens no packet.
    ShowRewardVideo(
        "OpenRed", true,
        [this] {
            // The count goes on from the stored preference, not from the field: a stored 2 gives 3
            // even in a new listener whose num is still 0.
            num = prefs::GetInt(RedTimesKey, 0) + 1;
            prefs::SetInt(RedTimesKey, num);
            int percent = CurrentConfig().openCommentPromptPercent;
            // The configured value is compared with the count itself, not used as a share: with 3,
            // the third paid open shows the prompt. Zero or less turns it off. The comparison is
            // >=, so a value lowered below the present count still prompts at the next paid open,
            // and the stored key then prevents a second prompt.
            if (percent > 0 && num >= percent && !prefs::HasKey(FirstCommentPromptKey)) {
                prefs::SetInt(FirstCommentPromptKey, 1);
                GamePlugin::showCommentPrompt();
            }
            OpenRedPacket();
        },
        nullptr);
}

// The login argument is not used; the values come from CGBase and the module's manager. UserId is
// set first because the success event at the end reads it back from GameplayConstants.
void RedManagerListener::onInitSuccess(vumo::cashRedPacket::GCBase*) {
    GameplayConstants::UserId = CGBase::UserId();
    Main* main = Main::instance();
    if (main) main->SetUserType(CGBase::UserStrategy());
    // Strategy "A" has no new-style record: the quiz keeps the pass count it has.
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (main && manager && manager->gcNewLogin)
        main->totalPassCount = manager->gcNewLogin->totalPassCount;
    // Both managers are emptied before SendLogin, so the emptying cannot throw away what the new
    // request brings.
    if (SongPoolManager* pool = SongPoolManager::Instance()) pool->Empty();
    if (SongManager* songs = SongManager::Instance()) songs->Empty();
    // The first song request, again.
    if (main) {
        main->isInit = false;
        main->SendLogin();
    }
    VumoGames::Tracking::DataTrackingManager::login();
    SyncWheelButton(GameplayConstants::isOpenWheel);
    StartMarquee();
    VumoGames::Tracking::DataTrackingManager::trackEvent(
        "OnRedPacketLoginSuccess", {{"playerId", std::to_string(GameplayConstants::UserId)}});
}

std::unique_ptr<vumo::cashRedPacket::RedPacketListener> MakeRedManagerListener() {
    return std::make_unique<RedManagerListener>();
}

void RedManagerListener::OnGamePassOpen(bool isSuccess) {
    using Key = GameBrisko::Game::Common::TrackIOExpand;
    if (isSuccess) {
        // The level is read before PassJudged is called. Without a Main it is 0 and matches
        // neither tracked level.
        int level = RealLevelId();
        if (level == 3) GameplayConstants::TrackIOExpand(Key::Game_Pass_3, true);
        if (level == 5) GameplayConstants::TrackIOExpand(Key::Game_Pass_5, true);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("finish");
    }
    // Only the level counter moves here; the quiz starts the next level when the reward
    // window closes (OnGamePassClick).
    SongManager::PassJudged();
}

void RedManagerListener::OnGamePassClick() {
    // The pass whose reward window closed goes on with what its sender gave it.
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // The stored continuation runs here. When none is waiting this is just logged, and the click
    // is tracked all the same.
    if (!manager || !manager->RunGamePassNext())
        engine::Log::Info("OnGamePassClick: no level waits on this window");
    // The level id is read after RunGamePassNext has returned, so it is the number Main holds at
    // that point.
    VumoGames::Tracking::DataTrackingManager::trackEvent(
        "OnGamePassClick", {{"levelId", std::to_string(RealLevelId())}});
}

void RedManagerListener::onShowWaitOpen() {
    GameplayConstants::preloadADIngoreReady();
}

// The callback takes copies of listener and position, because the close comes after this call's
// reference arguments may be gone. The real price is dropped, and no reward callback is passed on:
// the module learns of the close alone.
bool RedManagerListener::ShowRewardAD(const std::string& position,
                                      std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                                      bool needTips) {
    // The module hears the close with price 0.
    return ShowRewardVideo(position, needTips, nullptr, [listener, position](double) {
        if (listener) listener->onClose(position, 0);
    });
}

bool RedManagerListener::ShowInterstitialAD(
    const std::string& position, std::shared_ptr<VumoGames::ad::AdShowListener> listener) {
    PuzzleADManager* ads = PuzzleADManager::Instance();
    // As with the rewarded video, the copied shared pointer keeps the listener alive until the
    // close, and a null listener is allowed.
    return ads && ads->ShowInterstitialVideo(position, [listener, position] {
        if (listener) listener->onClose(position, 0);
    });
}

bool RedManagerListener::isOpenNativeAD() {
    const auto& sources = CurrentConfig().adConfigs;
    // The first ad source alone decides; an empty list means native ads are off.
    return !sources.empty() && sources.front().enableNative;
}

void RedManagerListener::OnReLogin() {
    // The level is set back to the module's highest pass number before the loading screen returns.
    if (Main* main = Main::instance()) main->reallevelId = CGBase::UserMaxPassNum();
    // The loading gate again: the loading screen on, its song step shown.
    ScenesManager* scenes = ScenesManager::Instance();
    if (engine::GameObject* load = scenes ? scenes->loadScene.Get() : nullptr)
        load->SetActive(true);
    // The song step is requested even if the loading screen object is missing, since the two are
    // looked up separately.
    if (LoadManager* loading = LoadManager::Instance())
        loading->ShowLoadType(LoadingType::SongLoad);
}

void RedManagerListener::OnLoadWXHeadIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (Main* main = Main::instance()) main->SetUserHead(std::move(sprite));
}

void RedManagerListener::OnMoneyChange() {
    // The callback carries no amount, so the balance is read from the module at this moment.
    if (Main* main = Main::instance()) main->SetUserMoney(CGBase::GetPlayerMoney());
}

void RedManagerListener::OnGoalTipsWindowCLose() {
    if (MainScene* main = MainScene::Instance()) main->InitHead();
}

// No copy is made here: the reference lasts no longer than the configuration object it points
// into.
const vumo::cashRedPacket::RedPacketConfig& RedManagerListener::GetRedPacketConfig() {
    return CurrentConfig().redPacketConfig;
}

// The prop type is ignored: 3 props of whatever type become AddLife(3). The search stops at the
// first lives system, so the lives are not added twice when several roots have one.
void RedManagerListener::AddProps(int, int count) {
    // Every prop of the module is a life in this game.
    for (engine::GameObject* root : singleton_detail::LoadedRoots())
        if (LivesSystem* lives = root->GetComponentInChildren<LivesSystem>()) {
            lives->AddLife(count);
            return;
        }
    engine::Log::Warning("no lives system for the red-packet props");
}

int RedManagerListener::GetPlayerLevel() {
    return RealLevelId();
}

// The module's level and pass number are one and the same value in this game.
int RedManagerListener::GetPlayerPassNum() {
    return RealLevelId();
}
