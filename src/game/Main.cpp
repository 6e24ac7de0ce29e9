/*
 * Ties the player's session together: first-run defaults, the start of the subsystems, the request
 * for the song list and the progress from level to level. Awake seeds the preferences before Start
 * initialises the systems that read them. SendLogin or RequestSongs starts the SyncLogin loop,
 * which asks until a reply sets isInit; the reply handler then fills the level number and the song
 * pool. Other code follows changes through the callback lists.
 */
#include "game/Main.h"

#include <algorithm>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIService.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/gameui/UIManager.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/startup/GamePlugin.h"
#include "game/ADBubbleManager.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"
#include "game/LoadManager.h"
#include "game/SongDataManager.h"
#include "game/SongPoolManager.h"
#include "game/TipsWindowData.h"
#include "net/CGData.h"
#include "net/GCData.h"
#include "net/GameNetWorkManager.h"

using GameBrisko::Game::Common::GameplayConstants;
namespace PlayerPrefs = engine::PlayerPrefs;

void Main::Reflect(engine::FieldVisitor& v) {
    v.Field("livesSystem", livesSystem);
    v.Field("coinsSystem", coinsSystem);
    v.Field("gameHost", gameHost);
}

// The assigned reference wins, then a component on the same object; the result can be null, so
// callers check it.
LivesSystem* Main::Lives() const {
    return livesSystem ? livesSystem.Get() : GetComponent<LivesSystem>();
}

CoinsSystem* Main::Coins() const {
    return coinsSystem ? coinsSystem.Get() : GetComponent<CoinsSystem>();
}

void Main::SetUserType(std::string type) {
    userType_ = std::move(type);
    PlayerPrefs::SetString(UserTypeKey, userType_);
}

// The new value is stored before listeners run, so one that reads it back sees the same head it
// was handed.
void Main::SetUserHead(std::shared_ptr<engine::Sprite> head) {
    userHead_ = std::move(head);
    OnHeadChange.ForEach([this](auto& callback) { callback(userHead_); });
}

void Main::SetUserMoney(float money) {
    userMoney_ = money;
    OnMoneyChange.ForEach([this](auto& callback) { callback(userMoney_); });
}

void Main::Awake() {
    engine::Handle<Main> self(this);
    instance_.Publish(this);
    // Captures a handle instead of `this`, so the source answers 0 once this object is gone.
    SongDataManager::currentLevelSource = [self] { return self ? self->reallevelId : 0; };
    // Writes a default only where the key is missing, so a returning player's lives, coins and
    // settings survive.
    auto seed = [](std::string_view key, int value) {
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
    };
    seed(LivesSystem::LivesKey, GameplayConstants::MaxLives);
    seed(CoinsSystem::CoinsKey, GameplayConstants::initialCoins);
    seed("sound_enabled", 1);
    seed("music_enabled", 1);
    seed(GameplayConstants::TipsKey, GameplayConstants::PropsInit);
    tipsWindowData = std::make_shared<TipsWindowData>();
    GameplayConstants::AVAudioSession(true);
    // Without a host the two addresses keep the values they already have.
    if (!gameHost.empty()) {
        using vumo::cashRedPacket::RedPacketGlobalConfig;
        RedPacketGlobalConfig::yinsizhenceUrl = gameHost + "/misc/privacy_policy/song_privacy.html";
        RedPacketGlobalConfig::yonghuxieyiUrl = gameHost + "/misc/privacy_policy/song_user.html";
    }
    if (GameConfigManager* config = GameConfigManager::Instance()) config->Init();
}

void Main::Start() {
    if (ADBubbleManager* bubbles = ADBubbleManager::Instance()) bubbles->Init();
    if (UIManager* ui = UIManager::Instance()) ui->Init();
    // Init reads the stored life count, which Awake has seeded by now.
    if (LivesSystem* lives = Lives()) lives->Init();
}

void Main::OnDestroy() {
    // Only the published instance clears the shared state; destroying a duplicate must not cut off
    // the one in use.
    if (instance_.Get() != this) return;
    instance_.Reset();
    SongDataManager::currentLevelSource = nullptr;
}

void Main::Update() {
    // A touch gives the audio session back to the game (after an ad took it).
    auto* ui = engine::UIService::Find();
    const bool down = ui && ui->events().IsPointerDown(0);
    // Acts on the frame where the press begins, not on every frame the finger stays down.
    if (down && !pointerWasDown_) GameplayConstants::AVAudioSession(true);
    pointerWasDown_ = down;
}

void Main::OnApplicationFocus(bool focused) {
    const auto& config =
        VumoGames::Config::GameConfigHelper::GetConfig<VumoGames::Config::GameConfig>();
    // The setting governs the song alone; the background music call is made on every focus change.
    // Both get true when focus is lost.
    if (config.OnApplicationFocusMute) GameplayConstants::GlobalSongState(!focused);
    GameplayConstants::GlobalBackgroundMusicState(!focused);
}

// Online, the load window covers the wait until the reply handler hides it. Offline, release mode
// shows the network error and debug mode shows nothing.
void Main::SendLogin() {
    // The loop starts whatever the network does: it waits for the network itself.
    SendLoginHandler();
    if (GameplayConstants::NetWorkCheck()) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowWindow(WindowType::LoadWindow);
    } else if (GameplayConstants::Release) {
        tipsWindowData->type = TipsType::NetError;
        if (UIManager* ui = UIManager::Instance())
            ui->ShowWindow(WindowType::TipsWindow, tipsWindowData);
    }
}

void Main::RequestSongs() {
    // Lets the next reply through the handler's guard and lets the request loop run again.
    isInit = false;
    // Asked now, not when a loop still waiting out its interval would have asked.
    if (syncLoginRunning_) {
        StopRoutine(syncLogin_);
        // A stopped routine does not reach its own last line, so the flag is cleared here;
        // otherwise SendLoginHandler would return without asking.
        syncLoginRunning_ = false;
    }
    SendLoginHandler();
}

void Main::SendLoginHandler() {
    // Keeps it to one loop at a time, and to none once a list has been accepted.
    if (isInit || syncLoginRunning_) return;
    syncLoginRunning_ = true;
    syncLogin_ = StartRoutine(SyncLogin(), "Main.SyncLogin");
}

engine::Routine Main::SyncLogin() {
    // Repeats the request every SongListInterval seconds until a reply has set isInit, and looks
    // again each second while offline. A late answer to an earlier request ends the loop just as
    // well.
    while (!isInit) {
        if (GameplayConstants::NetWorkCheck()) {
            // Every answer is handled; the handler keeps the first only.
            GameNet::GameNetWorkManager::SendMessage(
                GameNet::CGData_Song_Get_Song(vumo::cashRedPacket::CGBase::UserId(),
                                              vumo::cashRedPacket::CGBase::UserStrategy()))
                .OnReply([self = engine::Handle<Main>(this)](GameNet::GCData_Song_Get_Song& reply) {
                    // The reply may arrive after this object is destroyed, hence the handle and
                    // its check.
                    if (self) self->GCData_Song_Get_SongHandler(reply);
                });
            co_await engine::WaitSeconds{SongListInterval};
        } else {
            co_await engine::WaitSeconds{1};
        }
    }
    syncLoginRunning_ = false;
}

// Takes the first reply and ignores later ones until RequestSongs clears isInit. A reply with
// level 0 leaves a current level of 12 at 12, but is taken when no level is known yet.
void Main::GCData_Song_Get_SongHandler(const GameNet::GCData_Song_Get_Song& reply) {
    if (isInit) return;
    isInit = true;
    lifeState = reply.lifeState;
    songCount = reply.configMaxPassCount;
    // This state opens the end window and lets the loading screen go, yet the level and the song
    // pool are still set up below.
    if (lifeState == 3) {
        if (LoadManager* load = LoadManager::Instance()) load->HideLoadType(LoadingType::SongLoad);
        if (UIManager* ui = UIManager::Instance()) ui->ShowWindow(WindowType::EndWindow);
    }
    // A list asked for again in the middle of the game may come back without a level.
    if (reply.levelId > 0 || reallevelId <= 0) reallevelId = reply.levelId;
    // reallevelId is settled by now, so currentLevelSource hands out the new level during these
    // calls. The pool is initialised before the reply's list is added to it.
    if (SongDataManager* data = SongDataManager::Instance()) data->Init();
    if (SongPoolManager* pool = SongPoolManager::Instance()) {
        pool->Init();
        pool->AddGuessList(reply.reservePassList);
    }
    if (UIManager* ui = UIManager::Instance()) ui->HideWindow(WindowType::LoadWindow);
}

// Records the first song and its day once; later calls leave both untouched.
void Main::Statistics(const std::string& name, int) {
    if (PlayerPrefs::HasKey(FirstSongNameKey)) return;
    PlayerPrefs::SetString(FirstSongNameKey, name);
    PlayerPrefs::SetString(FirstSongTimeKey,
                           engine::ShortDate(engine::ToLocal(engine::NowMillis())));
}

std::string Main::GetFirstSongName() {
    return PlayerPrefs::HasKey(FirstSongNameKey) ? PlayerPrefs::GetString(FirstSongNameKey)
                                                 : std::string();
}

std::string Main::GetFirstSongTime() {
    std::string time =
        PlayerPrefs::HasKey(FirstSongTimeKey) ? PlayerPrefs::GetString(FirstSongTimeKey) : "";
    // The stored short date may contain slashes; callers get dashes, or an empty text when nothing
    // was recorded.
    std::replace(time.begin(), time.end(), '/', '-');
    return time;
}

// Raises the stored counter if there is one; a missing counter is not created here. A stored 7
// becomes 8, and in debug mode reallevelId becomes 8 too, while in release mode it is left to the
// server's reply.
void Main::NextLevel() {
    GameplayConstants::nextLevel = true;
    if (PlayerPrefs::HasKey(LevelIdKey)) {
        const int next = PlayerPrefs::GetInt(LevelIdKey) + 1;
        PlayerPrefs::SetInt(LevelIdKey, next);
        // Offline the stored counter is the level itself, so the captions follow it.
        if (!GameplayConstants::Release) reallevelId = next;
    }
    // Comes after the counter change, so listeners that read the level see the updated one.
    updateLevel.ForEach([](auto& callback) { callback(); });
    CommentPrompt();
}

void Main::CommentPrompt() {
    // A threshold of 0 or less turns the prompt off. With a threshold of 10, level 9 does nothing
    // and level 10 or any later one prompts, once per player.
    if (GameplayConstants::CommentPrompt <= 0 || reallevelId < GameplayConstants::CommentPrompt ||
        PlayerPrefs::HasKey(FirstCommentPromptKey))
        return;
    // Marked before the prompt opens, so it is not offered again even if the game closes while it
    // is showing.
    PlayerPrefs::SetInt(FirstCommentPromptKey, 1);
    GamePlugin::showCommentPrompt();
}

// Without a lives system the answer is false.
bool Main::LevelLives() const {
    LivesSystem* lives = Lives();
    return lives && lives->GetCanLevelLives(reallevelId);
}

// Listeners receive the level before the current one: with reallevelId at 8 they get 7.
void Main::Upgrade() {
    const int passed = reallevelId - 1;
    upgrades.ForEach([passed](auto& upgrade) { upgrade(passed); });
}
