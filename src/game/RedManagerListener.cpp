#include "game/RedManagerListener.h"

#include "ads/AdShowListener.h"
#include "analytics/DataTrackingManager.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GamePlugin.h"
#include "framework/SoundManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"
#include "game/RedManager.h"
#include "game/SongPoolManager.h"

using GameBrisko::Game::Common::GameplayConstants;
using vumo::cashRedPacket::CGBase;
using vumo::cashRedPacket::GlobalRedPacketManager;
namespace prefs = engine::PlayerPrefs;

namespace {

const VumoGames::Config::GameConfig& CurrentConfig() {
    return VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().GetConfig();
}

RedManager::Hooks& H() {
    return RedManager::hooks();
}

void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

int RealLevelId() {
    return H().realLevelId ? H().realLevelId() : 0;
}

void OpenRedPacket() {
    Run(H().openRedPacket);
}

}  // namespace

void RedManagerListener::onOpen() {
    // The first open is free; later ones cost a rewarded video.
    if (!prefs::HasKey(FirstRedOpenKey)) {
        prefs::SetInt(FirstRedOpenKey, 1);
        OpenRedPacket();
        return;
    }
    if (!H().showRewardVideo) return;
    H().showRewardVideo(
        "OpenRed", true,
        [this] {
            num = prefs::GetInt(RedTimesKey, 0) + 1;
            prefs::SetInt(RedTimesKey, num);
            int percent = CurrentConfig().openCommentPromptPercent;
            if (percent > 0 && num >= percent && !prefs::HasKey(FirstCommentPromptKey)) {
                prefs::SetInt(FirstCommentPromptKey, 1);
                GamePlugin::showCommentPrompt();
            }
            OpenRedPacket();
        },
        nullptr);
}

void RedManagerListener::onInitSuccess(vumo::cashRedPacket::GCBase*) {
    GameplayConstants::UserId = CGBase::UserId();
    if (H().setUserType) H().setUserType(CGBase::UserStrategy());
    // Strategy "A" has no new-style record: the quiz keeps the pass count it has.
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->gcNewLogin && H().setTotalPassCount)
        H().setTotalPassCount(manager->gcNewLogin->totalPassCount);
    if (SongPoolManager* pool = SongPoolManager::Instance()) pool->Empty();
    Run(H().clearCurrentSong);
    Run(H().sendLogin);
    VumoGames::Tracking::DataTrackingManager::login();
    if (H().syncWheelButton) H().syncWheelButton(GameplayConstants::isOpenWheel);
    Run(H().startMarquee);
    VumoGames::Tracking::DataTrackingManager::trackEvent(
        "OnRedPacketLoginSuccess", {{"playerId", std::to_string(GameplayConstants::UserId)}});
}

void RedManagerListener::OnGamePassOpen(bool isSuccess) {
    using Key = GameBrisko::Game::Common::TrackIOExpand;
    if (isSuccess) {
        int level = RealLevelId();
        if (level == 3) GameplayConstants::TrackIOExpand(Key::Game_Pass_3, true);
        if (level == 5) GameplayConstants::TrackIOExpand(Key::Game_Pass_5, true);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("finish");
    }
    // Only the level counter moves here; the next level starts elsewhere.
    Run(H().nextLevel);
}

void RedManagerListener::OnGamePassClick() {
    // The pass whose reward window closed goes on with what its sender gave it.
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->RunGamePassNext())
        engine::Log::Info("OnGamePassClick: no level waits on this window");
    VumoGames::Tracking::DataTrackingManager::trackEvent(
        "OnGamePassClick", {{"levelId", std::to_string(RealLevelId())}});
}

void RedManagerListener::onShowWaitOpen() {
    GameplayConstants::preloadADIngoreReady();
}

bool RedManagerListener::ShowRewardAD(const std::string& position,
                                      std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                                      bool needTips) {
    if (!H().showRewardVideo) return false;
    // The module hears the close with price 0.
    return H().showRewardVideo(position, needTips, nullptr, [listener, position](double) {
        if (listener) listener->onClose(position, 0);
    });
}

bool RedManagerListener::ShowInterstitialAD(
    const std::string& position, std::shared_ptr<VumoGames::ad::AdShowListener> listener) {
    if (!H().showInterstitial) return false;
    return H().showInterstitial(position, [listener, position] {
        if (listener) listener->onClose(position, 0);
    });
}

bool RedManagerListener::isOpenNativeAD() {
    const auto& sources = CurrentConfig().adConfigs;
    return !sources.empty() && sources.front().enableNative;
}

void RedManagerListener::OnReLogin() {
    if (H().setRealLevelId) H().setRealLevelId(CGBase::UserMaxPassNum());
    Run(H().showSongLoad);
}

void RedManagerListener::OnLoadWXHeadIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (H().setUserHead) H().setUserHead(std::move(sprite));
}

void RedManagerListener::OnMoneyChange() {
    if (H().setUserMoney) H().setUserMoney(CGBase::GetPlayerMoney());
}

void RedManagerListener::OnGoalTipsWindowCLose() {
    Run(H().initHead);
}

const vumo::cashRedPacket::RedPacketConfig& RedManagerListener::GetRedPacketConfig() {
    return CurrentConfig().redPacketConfig;
}

void RedManagerListener::AddProps(int, int count) {
    // Every prop of the module is a life in this game.
    if (H().addLives) {
        H().addLives(count);
        return;
    }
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

int RedManagerListener::GetPlayerPassNum() {
    return RealLevelId();
}
