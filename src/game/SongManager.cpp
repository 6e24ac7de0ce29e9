/*
 * Runs the quiz one round at a time. LoadLevel gets choices and a clip from the pool queues in
 * release mode or from the local pool offline, SongPlayHandler starts the clip, ChoseCallBack
 * takes the choice, and GameOverHandler sends it to the server or judges it here. The verdict
 * leads to the next level, the fail window or a reload. The steps share curIndex, which is -1
 * while nothing is chosen, and tokens that tie a server reply to its answer. Delayed callbacks
 * hold a Handle and do nothing once the component is gone.
 */
#include "game/SongManager.h"

#include "ads/AdManager.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/gameui/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/ADBubbleManager.h"
#include "game/AIAnswerManager.h"
#include "game/GamePassExpand.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "game/GuessSongScene.h"
#include "game/LivesSystem.h"
#include "game/LocalSongPoolManager.h"
#include "game/Main.h"
#include "game/SongPoolManager.h"
#include "game/SoundItem.h"
#include "game/TipsWindowData.h"
#include "game/effects/BarVisulization.h"

using GameBrisko::Game::Common::GameplayConstants;
using vumo::cashRedPacket::GlobalRedPacketManager;

namespace {
const VumoGames::Config::GameConfig& Config() {
    return VumoGames::Config::GameConfigHelper::GetConfig<VumoGames::Config::GameConfig>();
}
using GameplayCalls::Track;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;
using vumo::uiframework::Toast;
void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}
void ShowWindow(WindowType type, std::shared_ptr<UIEventData> data = nullptr) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowWindow(type, std::move(data));
}
// Returns 0 when there is no Main, so callers need no null test of their own.
int RealLevel() {
    Main* main = Main::instance();
    return main ? main->reallevelId : 0;
}
}  // namespace

void SongManager::Reflect(engine::FieldVisitor& v) {
    v.Field("mask", mask);
    v.Field("audio", audio);
    v.Field("items", items);
    v.Field("TimeCutDown", TimeCutDown);
    v.Field("Describe", Describe);
    v.Field("Level", Level);
    v.Field("TimeCutDownGroup", TimeCutDownGroup);
    v.Field("DiscGroup", DiscGroup);
    v.Field("Pointer", Pointer);
    v.Field("PauseBtn", PauseBtn);
    v.Field("PauseSprites", PauseSprites);
    v.Field("EffHand", EffHand);
}

// The button and item callbacks capture a handle instead of this, because a click may arrive after
// the component is destroyed.
void SongManager::Awake() {
    instance_.Publish(this);
    engine::Handle<SongManager> self(this);
    for (size_t i = 0; i < items.size(); ++i)
        if (SoundItem* item = Item(i))
            item->Init([self](int id) {
                if (self) self->ChoseCallBack(id);
            });
    // Arms Preloading for a single use; the first call for the player's current level clears the
    // flag.
    isPreloading = true;
    PointerStart = {0, 0, 0};
    PointerEnd = {0, 0, 30};
    if (auto* pause = PauseBtn.Get())
        pause->onClick.AddListener([self] {
            if (self) self->PauseMusic();
        });
    songVolume_ = GameplayConstants::SongVolumeEvent.Subscribe(this, &SongManager::SetVolume);
    songPause_ = GameplayConstants::SongPauseEvent.Subscribe(this, &SongManager::SetPause);
}

void SongManager::OnDestroy() {
    arm_.Kill();
    instance_.Withdraw(this);
}

SoundItem* SongManager::Item(size_t i) const {
    return items[i];
}

// An unassigned audio field falls back to a source on the same object. That may be missing too, so
// callers test the result for null.
engine::AudioSource* SongManager::Source() const {
    return audio ? audio.Get() : GetComponent<engine::AudioSource>();
}

// The two groups are swapped by alpha alone, so their objects stay as active as they were.
void SongManager::SetGroups(bool countdown) {
    if (auto* g = TimeCutDownGroup.Get()) g->alpha = countdown ? 1.f : 0.f;
    if (auto* g = DiscGroup.Get()) g->alpha = countdown ? 0.f : 1.f;
}

// A running turn is killed first, or it would go on writing its own angle over the one set here.
void SongManager::SetArm(const engine::Vec3& rotation) {
    arm_.Kill();
    if (engine::GameObject* arm = Pointer.Get()) arm->transform().localEulerZ = rotation.z;
}

// Turns the arm in half a second and then calls `done`. Without an arm `done` runs at once, so
// playback that waits for the turn still starts. `done` may be empty.
void SongManager::TurnArm(const engine::Vec3& from, const engine::Vec3& to,
                          std::function<void()> done) {
    SetArm(from);
    engine::GameObject* arm = Pointer.Get();
    if (!arm) {
        if (done) done();
        return;
    }
    arm_ = engine::DoRotateZ(arm->transform(), to.z, 0.5f).OnComplete(std::move(done));
}

bool SongManager::OldPacketPlayer() const {
    return GlobalRedPacketManager::isOldPacketPlayer();
}

// Works once; later calls return at the flag, so the window data that other steps fill in is not
// replaced in the middle of a round.
void SongManager::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (AIAnswerManager* rivals = AIAnswerManager::Instance()) rivals->Init();
    gameWinWindowData = std::make_shared<GameWinWindowData>();
    if (engine::AudioSource* source = Source()) source->volume = GameplayConstants::musicVolume;
}

// Makes the board playable again. Putting curIndex back to -1 is what lets ChoseCallBack accept a
// choice, so a round that ends without passing here would leave the buttons dead.
void SongManager::ResetBoard() {
    isSettlement = false;
    if (engine::GameObject* m = mask.Get()) m->SetActive(false);
    if (AIAnswerManager* rivals = AIAnswerManager::Instance()) rivals->AnswerEnd();
    for (size_t i = 0; i < items.size(); ++i)
        if (SoundItem* item = Item(i)) item->Rest();
    curIndex = -1;
}

void SongManager::LoadLevel(int level, bool isNew) {
    if (auto* ads = VumoGames::ad::AdManager::Instance();
        ads && !ads->isShowBanner && ads->NeedShowBanner())
        ads->showBannerAd();
    // Sprite 0 is shown while the player has paused the music and sprite 1 while it runs. A load
    // starts unpaused, so both sprites and audioState are put back together.
    SetActive(PauseSprites[0], false);
    SetActive(PauseSprites[1], true);
    audioState = 0;
    SetArm(PointerStart);
    if (engine::GameObject* m = mask.Get()) m->SetActive(false);
    curLevel = level;
    // This stands before isNew may be turned off below, so a level asked for as new gets its hint
    // back even if it is replayed from kept data. A plain reload leaves a used hint used.
    if (isNew) SongTips = false;
    // A level asked for as new while its data is on screen (a reload after a reply the quiz
    // dropped or heard too late): its data and clip have left the queues already, so it is
    // replayed.
    if (isNew && GameplayConstants::Release && curLevelData && curLevelData->passID == level)
        isNew = false;
    // A level (re)load ends whatever the previous one was waiting for.
    StopRoutine(countdown_);
    // sequence_ holds the verdict routine. Left running, it could open a fail or win window over
    // the level that is being loaded.
    StopRoutine(sequence_);
    if (GameplayConstants::Release)
        ReleaseLoader(level, isNew);
    else
        OfflineLoader(isNew);
}

// Buttons beyond the list get an empty text: with three names and four buttons, button 3 receives
// "". That also clears what an earlier level left there.
void SongManager::ShowChoices(const SongLevelData& data, int level) {
    SetGroups(false);
    SetText(Describe, "这是什么歌？");
    SetText(Level, engine::Format("第{0}关", level));
    FirstRunHand(data);
    for (size_t i = 0; i < items.size(); ++i)
        if (SoundItem* item = Item(i))
            item->SetData(i < data.names.size() ? data.names[i] : std::string(), int(i));
}

// Kept data and a kept song of this level are used before the queues, so a replay takes nothing
// new from the pool. Choices and clip are looked up separately, because either can be there
// without the other; a missing clip is then waited for by SyncPlaySong, unless the pool has
// refused the level.
void SongManager::ReleaseLoader(int level, bool isNew) {
    Track("Level", {{"levelId", std::to_string(level)}});
    ResetBoard();
    // The poller of an earlier load is stopped first, or two of them could each find a song and
    // start it.
    if (syncPlaySongStart) {
        StopRoutine(syncPlaySong_);
        syncPlaySongStart = false;
    }
    SongPoolManager* pool = SongPoolManager::Instance();
    // Kept data of another level (a retry after the move to the next one failed) is not this
    // level's: its choices and clip would play under the wrong caption.
    if (curLevelData && (isNew || curLevelData->passID != level)) curLevelData.reset();
    if (!curLevelData && pool && !pool->levelQueue.empty())
        curLevelData = pool->GetLevelData(level);
    if (curLevelData) {
        ShowChoices(*curLevelData, level);
    } else {
        engine::Log::Info("======curSongData Error=======");
        Track("curSongData_Error");
    }
    // A song of another level is given up here: the pool is asked to delete it under its own
    // passID, which has to be read before the reset.
    if (curSong && (isNew || curSong->passID != level)) {
        if (pool) pool->Delete(std::to_string(curSong->passID));
        curSong.reset();
    }
    if (!curSong && pool && !pool->SongQueue.empty()) curSong = pool->GetSongData(level);
    if (curSong) {
        SongPlayHandler(curSong->levelClip);
    } else if (pool && pool->IsRefused(level)) {
        // No clip will come for this level: the player retries instead of waiting for ever.
        engine::Log::Error(engine::Str("Level ", level, " has no playable clip"));
        ShowLoadFailure();
    } else {
        syncPlaySong_ = StartRoutine(SyncPlaySong(), "SongManager.SyncPlaySong");
        Track("curSong_Error");
        engine::Log::Info("======curSong Error=======");
    }
}

// Looks for the song every three seconds. Polls 1 to 3 just check the queue, poll 4 (after 12
// seconds) also asks for the list again, polls from 5 on also check whether the player's level has
// changed, and poll 11 (after 33 seconds) gives up. A refused level ends the wait at the next
// poll.
engine::Routine SongManager::SyncPlaySong() {
    syncPlaySongStart = true;
    // A level whose songs were lost with a broken reply never arrives by waiting: after a while
    // the song list is asked for again, and past that the player gets the retry.
    constexpr int kPollsBeforeRefill = 4, kPollsBeforeFailure = 10;
    for (int poll = 1;; ++poll) {
        co_await engine::WaitSeconds{3};
        SongPoolManager* pool = SongPoolManager::Instance();
        if ((pool && pool->IsRefused(curLevel)) || poll > kPollsBeforeFailure) {
            engine::Log::Error(engine::Str("Level ", curLevel, ": no song arrived"));
            syncPlaySongStart = false;
            ShowLoadFailure();
            co_return;
        }
        if (poll == kPollsBeforeRefill) {
            engine::Log::Warning(engine::Str("Level ", curLevel, ": asking for the songs again"));
            if (Main* main = Main::instance()) main->RequestSongs();
        } else if (poll > kPollsBeforeRefill && RealLevel() != curLevel) {
            // The server's song list puts the player at another level: play that one.
            syncPlaySongStart = false;
            // syncPlaySongStart must be false by now: ReleaseLoader stops syncPlaySong_ while the
            // flag is set, and that is the very routine making this call.
            LoadLevel(RealLevel(), false);
            co_return;
        }
        if (!pool || pool->SongQueue.empty()) continue;
        // A queue that holds songs may still lack this level's; a null result simply leads to the
        // next poll.
        if (auto song = pool->GetSongData(curLevel)) {
            curSong = song;
            // The level data may have been queued with the song.
            if (!curLevelData && (curLevelData = pool->GetLevelData(curLevel)))
                ShowChoices(*curLevelData, curLevel);
            syncPlaySongStart = false;
            SongPlayHandler(song->levelClip);
            co_return;
        }
    }
}

// Plays the level of the stored counter, not the one LoadLevel was given, and copies it to Main so
// both agree. The clip comes through a callback, while choices and right answer are read from the
// returned data.
void SongManager::OfflineLoader(bool isNew) {
    namespace PlayerPrefs = engine::PlayerPrefs;
    // A stored counter below 1 (a damaged store) still plays the first level.
    const int id = std::max(1, PlayerPrefs::GetInt(Main::LevelIdKey, 1));
    PlayerPrefs::SetInt(Main::LevelIdKey, id);
    if (Main* main = Main::instance()) main->reallevelId = id;
    SetGroups(false);
    SetText(Level, engine::Format("第{0}关", id));
    SetText(Describe, "这是什么歌？");
    if (!localData || isNew) {
        engine::Handle<SongManager> self(this);
        if (LocalSongPoolManager* pool = LocalSongPoolManager::Instance())
            localData = pool->GetLevelData(0, id, [self](std::shared_ptr<engine::AudioClip> clip) {
                if (self) self->SongPlayHandler(std::move(clip));
            });
    } else {
        // A replay keeps the choices and plays the clip that SongPlayHandler stored last, without
        // asking the pool again.
        SongPlayHandler(localClip);
    }
    if (!localData) return;
    curAnswer = localData->localIndex;
    if (gameWinWindowData) {
        const auto& names = localData->names;
        // An answer index outside the list gives an empty song name instead of a read past the
        // end.
        gameWinWindowData->songName =
            curAnswer >= 0 && size_t(curAnswer) < names.size() ? names[size_t(curAnswer)] : "";
        gameWinWindowData->levelId = id;
    }
    FirstRunHand(*localData);
    for (size_t i = 0; i < items.size(); ++i)
        if (SoundItem* item = Item(i))
            item->SetData(i < localData->names.size() ? localData->names[i] : std::string(),
                          int(i));
}

// Keeps the clip for an offline replay and puts it on the source at once, but playback waits for
// the arm's half-second turn. A null clip is accepted: the arm turns and the callback returns
// before Play.
void SongManager::SongPlayHandler(std::shared_ptr<engine::AudioClip> clip) {
    localClip = clip;
    engine::AudioSource* source = Source();
    if (!source) return;
    source->clip = std::move(clip);
    source->loop = true;
    engine::Handle<SongManager> self(this);
    TurnArm(PointerStart, PointerEnd, [self] {
        SongManager* s = self.Get();
        if (!s) return;
        // The source and its clip are looked up again, since either may have changed during the
        // turn.
        engine::AudioSource* src = s->Source();
        if (!src || !src->clip) return;
        src->Play();
        if (BarVisulization* bars = BarVisulization::Instance()) bars->SetAudioAudioSource(src);
        auto* ads = VumoGames::ad::AdManager::Instance();
        // The argument is false while an interstitial or reward ad is flagged as showing, and true
        // otherwise, also when there is no AdManager.
        GameplayConstants::AVAudioSession(!(ads && (ads->isShowInterstitial || ads->isShowReward)));
    });
}

// Shows the pointing hand once per preference store, and not to old packet players.
void SongManager::FirstRunHand(const SongLevelData& data) {
    if (OldPacketPlayer() || engine::PlayerPrefs::HasKey("SongFirst")) return;
    engine::GameObject* hand = EffHand.Get();
    if (!hand) return;
    // The key is written before the search, so the hand counts as shown even if no choice matches;
    // it then appears at the place it already had.
    engine::PlayerPrefs::SetInt("SongFirst", 1);
    hand->SetActive(true);
    for (size_t i = 0; i < data.names.size() && i < items.size(); ++i) {
        if (data.names[i] != "小苹果" || !items[i]) continue;
        // Onto the button's right half, wherever the two sit in the tree.
        engine::Vec3 at = items[i]->transform().position();
        // A button at (100, 200) puts the hand at (220, 170).
        hand->transform().SetPosition({at.x + 120, at.y - 30, at.z});
        break;
    }
}

void SongManager::HideHand() {
    if (engine::GameObject* hand = EffHand.Get(); hand && hand->activeSelf())
        hand->SetActive(false);
}

void SongManager::ChoseCallBack(int id) {
    // The first choice stands: curIndex stays set until ResetBoard, so later clicks in the same
    // round are dropped.
    if (curIndex != -1 || id == -1) return;
    if (gameWinWindowData) {
        const SongLevelData* data = localData ? localData.get() : curLevelData.get();
        // Offline, OfflineLoader has already filled in the level; otherwise it is taken from Main
        // at the moment of the choice.
        if (!localData) gameWinWindowData->levelId = RealLevel();
        // The chosen text is stored as the song name before any verdict. The code here uses the
        // name after a win, when the chosen text is the right one.
        if (data && id >= 0 && size_t(id) < data->names.size())
            gameWinWindowData->songName = data->names[size_t(id)];
    }
    // An exception from the red-packet check ends here with a toast, so the answer is still
    // processed below.
    try {
        if (auto* envelope = vumo::cashRedPacket::RedEnvelopeManager::Instance())
            envelope->CheckRedPacket(nullptr, nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        Toast("请稍后重试");
    }
    if (!OldPacketPlayer()) HideHand();
    GameplayConstants::AVAudioSession(true);
    for (size_t i = 0; i < items.size(); ++i)
        if (SoundItem* item = Item(i); item && int(i) != id) item->RestSelect();
    curIndex = id;
    Track("Chose", {{"answerId", std::to_string(id)}});
    // Each kind of player has its own switch for the rivals. With it on, the verdict waits for the
    // three-second countdown; with it off, the answer is judged at once.
    const bool rivals = OldPacketPlayer() ? Config().isOpenAI : Config().isOpenNewAI;
    if (rivals)
        countdown_ = StartRoutine(CountDown(), "SongManager.CountDown");
    else
        GameOverHandler();
}

// Shows 3, 2 and 1 for a second each and then judges. isSettlement blocks the hint meanwhile.
// LoadLevel stops this routine through countdown_, so a reload during the count does not judge the
// old choice.
engine::Routine SongManager::CountDown() {
    isSettlement = true;
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    SetGroups(true);
    SetText(Describe, "倒计时结束前还能修改答案哦？");
    SetText(TimeCutDown, "3");
    if (AIAnswerManager* rivals = AIAnswerManager::Instance()) rivals->CreatAnswer(curAnswer);
    GameplayConstants::AVAudioSession(true);
    co_await engine::WaitSeconds{1};
    if (AIAnswerManager* rivals = AIAnswerManager::Instance()) rivals->ChangeAnswer();
    SetText(TimeCutDown, "2");
    co_await engine::WaitSeconds{1};
    SetText(TimeCutDown, "1");
    co_await engine::WaitSeconds{1};
    GameOverHandler();
}

// The music stops before either path. In release mode the server decides and the round goes on in
// OnPassReply or OnPassFailed; offline, curIndex is compared with curAnswer here.
void SongManager::GameOverHandler() {
    if (engine::AudioSource* source = Source()) source->Stop();
    if (GameplayConstants::Release) {
        SendAnswer();
        return;
    }
    // Offline the level is the stored counter, and that is what the events report.
    const int level = gameWinWindowData ? gameWinWindowData->levelId : RealLevel();
    const bool win = curIndex == curAnswer;
    Track(win ? "SongLevel_Win" : "SongLevel_Fail", {{"LevelId", std::to_string(level)}});
    sequence_ = StartRoutine(win ? OfflineWin() : OfflineFail(), "SongManager.Verdict");
}

// Each answer gets a fresh token, kept in passToken_ while its result is awaited. The first of
// reply, error and watchdog to arrive sets it to 0, and the others no longer match. If answer 5
// times out, a reply that comes later compares 5 with 0 and is ignored.
void SongManager::SendAnswer() {
    const int maxPassId = RealLevel();
    auto request = std::make_shared<GameNet::CGGamePassExpand>(maxPassId, maxPassId, curIndex);
    const uint64_t token = ++nextToken_;
    passToken_ = token;
    engine::Handle<SongManager> self(this);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance()) {
        manager->SendGamePass<GameNet::GCGamePassExpand>(
            request,
            [self, token](GameNet::GCGamePassExpand* reply) {
                if (self) self->OnPassReply(token, reply);
            },
            [self, token] {
                if (self) self->OnPassFailed(token);
            },
            [self, token] {
                if (self) self->MoveOn(token);
            });
    }
    // The old watchdog goes before the new one starts, so one runs at a time. It is started even
    // when there is no manager to send the request; the level is then reloaded when the time runs
    // out.
    StopRoutine(syncGamePass_);
    syncGamePass_ =
        StartRoutine(Watchdog(token, float(Config().SyncGamePase)), "SongManager.SyncGamePass");
}

engine::Routine SongManager::Watchdog(uint64_t token, float seconds) {
    co_await engine::WaitSeconds{seconds};
    OnPassFailed(token);
}

void SongManager::OnPassFailed(uint64_t token) {
    // Only the attempt still awaited reloads; a late error of an earlier one is dropped.
    if (token != passToken_) return;
    passToken_ = 0;
    MsgFailAction();
}

void SongManager::OnPassReply(uint64_t token, GameNet::GCGamePassExpand* reply) {
    if (token != passToken_) {
        engine::Log::Warning("SongManager: a pass reply after its watchdog is ignored");
        return;
    }
    passToken_ = 0;
    if (!reply) return;
    // The quiz's handling has its own guard: the red-packet side may hold no login record.
    try {
        // moveOnToken_ is set after this call returns, so a handler that throws leaves MoveOn no
        // matching token and the quiz does not advance.
        GamePassHandler(*reply);
        // A pass or a skip moves on once the module is done with the reply.
        if (reply->lifeState != 3 && (reply->result == 1 || reply->result == 2))
            moveOnToken_ = token;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("SongManager.GamePassHandler: ", e.what()));
    }
}

void SongManager::MoveOn(uint64_t token) {
    // Once per answer, and only for the answer the quiz took the verdict of.
    if (token == 0 || token != moveOnToken_) return;
    moveOnToken_ = 0;
    NextError();
}

void SongManager::StopSyncGamePass() {
    StopRoutine(syncGamePass_);
}

// Reloads the player's level as a repeat, so kept choices and clip are used again and a spent hint
// stays spent. Clearing passToken_ makes a reply still on its way count as late.
void SongManager::MsgFailAction() {
    StopSyncGamePass();
    passToken_ = 0;
    Toast("请重试");
    LoadLevel(RealLevel(), false);
}

// Life state 3 is handled before the checks on level and result, so a reply that ends the game
// needs neither. After the checks the server's figures go to Main first, and then the result picks
// the path: 0 is a wrong answer, 1 a pass, 2 a skip.
void SongManager::GamePassHandler(const GameNet::GCGamePassExpand& reply) {
    StopSyncGamePass();
    Main* main = Main::instance();
    if (reply.lifeState == 3) {
        if (main) main->lifeState = 3;
        ShowWindow(WindowType::EndWindow);
        return;
    }
    // Without a level to go on to or a verdict, the reply is as good as none: the level is
    // played again rather than left waiting.
    if (reply.levelId <= 0 || reply.result < 0 || reply.result > 2) {
        engine::Log::Error(engine::Str("SongManager: a pass reply with level ", reply.levelId,
                                       " and result ", reply.result, " is dropped"));
        MsgFailAction();
        return;
    }
    if (main) {
        main->lifeState = reply.lifeState;
        main->errorCount = reply.errorCount;
    }
    if (SongPoolManager* pool = SongPoolManager::Instance())
        pool->AddGuessList(reply.reservePassList);
    if (main) {
        // Set before the switch: from here on RealLevel returns the level the server named, and
        // that is the id Statistics receives in case 1.
        main->reallevelId = reply.levelId;
        main->totalPassCount = reply.totalPassCount;
    }
    switch (reply.result) {
        case 0:
            sequence_ = StartRoutine(ServerFail(), "SongManager.ServerFail");
            break;
        case 1: {
            ShowVerdict(true);
            if (main && gameWinWindowData)
                main->Statistics(gameWinWindowData->songName, main->reallevelId);
            // The next level starts with the pass's continuation: when the reward window
            // closes, or at once when none follows.
            break;
        }
        case 2:
            CountLevel();
            break;
        default:
            break;
    }
}

// Leaves the verdict on screen for half a second before FailSettlement. The routine is kept in
// sequence_, so a load in that time cancels it.
engine::Routine SongManager::ServerFail() {
    PlaySound("false");
    ShowVerdict(false);
    SetText(Describe, "回答错误，生命值减一？");
    if (LivesSystem* lives = LivesSystem::Find()) lives->RemoveLife();
    co_await engine::WaitSeconds{0.5f};
    FailSettlement();
}

engine::Routine SongManager::OfflineFail() {
    PlaySound("false");
    co_await engine::WaitSeconds{0.3f};
    // The clamp keeps a curIndex of -1 from turning into a huge unsigned index.
    if (SoundItem* chosen = Item(size_t(std::max(0, curIndex)))) chosen->Fail();
    ShowVerdict(false);
    SetText(Describe, "回答错误，生命值减一？");
    if (LivesSystem* lives = LivesSystem::Find()) lives->RemoveLife();
    co_await engine::WaitSeconds{1};
    FailSettlement();
}

void SongManager::ShowVerdict(bool right) {
    if (curIndex < 0) return;
    if (SoundItem* chosen = Item(size_t(curIndex))) chosen->ShowVerdict(right);
    // Offline the right answer is known here, so a wrong choice also shows which it was.
    if (!right && !GameplayConstants::Release && curAnswer >= 0 && curAnswer != curIndex)
        if (SoundItem* answer = Item(size_t(curAnswer))) answer->ShowVerdict(true);
}

// The red-packet side is asked first if either rival switch is on. If it returns true, `next` is
// left to it and nothing more happens here; otherwise the next step runs at once. Calling it in
// both cases would settle one failure twice.
void SongManager::FailSettlement() {
    const auto& config = Config();
    engine::Handle<SongManager> self(this);
    auto next = [self] {
        if (self) self->FailNextStep();
    };
    auto* envelope = vumo::cashRedPacket::RedEnvelopeManager::Instance();
    if ((config.isOpenAI || config.isOpenNewAI) && envelope && envelope->CheckRedPacketNew(next))
        return;
    FailNextStep();
}

// Old packet players with isOpenAI on see no fail window: the level is counted and the next one is
// started. Other players get the window, over a board that has already been reset.
void SongManager::FailNextStep() {
    ResetBoard();
    if (OldPacketPlayer() && Config().isOpenAI) {
        CountLevel();
        NextError();
        return;
    }
    ShowWindow(WindowType::GameFailWindow);
}

// Marks the chosen button, fades in the rest of the result 0.3 seconds later by failing the other
// buttons, and opens the win window after another 1.5 seconds. The level is not counted here;
// WinShown does that.
engine::Routine SongManager::OfflineWin() {
    PlaySound("ture");
    ShowVerdict(true);
    SetText(Describe, "回答正确");
    co_await engine::WaitSeconds{0.3f};
    for (size_t i = 0; i < items.size(); ++i)
        if (SoundItem* item = Item(i); item && int(i) != curIndex) item->Fail();
    co_await engine::WaitSeconds{1.5f};
    ShowWindow(WindowType::GameWinWindow, gameWinWindowData);
    ResetBoard();
}

// Offline play needs no queued level, so it goes straight on. In release mode a level that is not
// at hand leads to the retry window instead of an empty board.
void SongManager::NextError() {
    if (LevelAtHand() || !GameplayConstants::Release) {
        StartLevel(true);
        return;
    }
    ShowLoadFailure();
}

bool SongManager::LevelAtHand() {
    Main* main = Main::instance();
    if (!main) return false;
    // State 3 is the one for which GamePassHandler opens the end window, so no level has to be
    // waiting.
    if (main->lifeState == 3) return true;
    if (SongManager* songs = Instance()) return songs->HasLevelData(main->reallevelId);
    // The quiz screen wakes when it first opens; until then it holds no level of its own and
    // the queue alone decides, or the release gate could never open.
    SongPoolManager* pool = SongPoolManager::Instance();
    return pool && pool->HasLevel(main->reallevelId);
}

void SongManager::CountLevel() {
    if (Main* main = Main::instance()) main->NextLevel();
}

void SongManager::StartLevel(bool isNew) {
    if (GuessSongScene* scene = GuessSongScene::Instance()) scene->StartFillingGame(isNew);
}

void SongManager::ScreenOpened() {
    StartLevel(false);
}

void SongManager::PassJudged() {
    CountLevel();
}

// Counting happens when the window is shown and moving on when it closes. Counting in WinClosed as
// well would advance the player twice for one win.
void SongManager::WinShown() {
    CountLevel();
}

void SongManager::WinClosed() {
    if (SongManager* songs = Instance()) songs->NextError();
}

// The count comes first, so the scene is started after Main has moved on.
void SongManager::PuzzleSolved() {
    CountLevel();
    StartLevel(true);
}

void SongManager::FailSkipped() {
    CountLevel();
    if (SongManager* songs = Instance()) songs->NextError();
}

void SongManager::Revived() {
    ReopenScreenEvent.BroadCastEvent();
}

// The test result serves as isNew: with the level at hand the scene is asked for a new start,
// otherwise for a repeat.
void SongManager::RetryRequested() {
    StartLevel(LevelAtHand());
}

// The retry is started as a routine because it has to wait for the server's list. If the reload
// fails as well, this window comes back, so the player can go on trying.
void SongManager::ShowLoadFailure() {
    engine::Handle<SongManager> self(this);
    ShowWindow(
        WindowType::TipsWindow,
        std::make_shared<TipsWindowData>(TipsType::NextError, "网络加载失败请重新尝试", "", [self] {
            if (self) self->StartRoutine(self->RetryLoad(), "SongManager.RetryLoad");
        }));
}

engine::Routine SongManager::RetryLoad() {
    // The level's songs are missing or unusable here: the server's list is asked for again, so
    // a retry can succeed where waiting could not.
    engine::Handle<Main> main(Main::instance());
    if (main) main->RequestSongs();
    // At most ten seconds for the list; without it the reload shows the failure again.
    for (int step = 0; step < 200 && main && !main->isInit; ++step)
        co_await engine::WaitSeconds{0.05f};
    MsgFailAction();
}

// Returns true when a hint has been used up and false when it was refused. It picks at random
// between the first two buttons that are not curAnswer: with four buttons and curAnswer 1 the
// candidates are 0, 2 and 3, and button 0 or 2 is excluded.
bool SongManager::Tips() {
    // No hint once the answer is chosen: it could no longer help, and it would cost one.
    if (isSettlement || curIndex != -1) return false;
    std::vector<size_t> others;
    for (size_t i = 0; i < items.size(); ++i)
        if (int(i) != curAnswer) others.push_back(i);
    if (SongTips) {
        Toast("每关只限使用一次");
        return false;
    }
    // Tested before SongTips is set, so a board without a candidate does not use up the hint.
    if (others.empty()) return false;
    SongTips = true;
    if (SoundItem* item = Item(others[engine::Random::Index(std::min<size_t>(2, others.size()))]))
        item->SetExclude();
    return true;
}

// Toggles the player's own pause. Pausing silences the source at once while the arm swings away;
// resuming waits until the arm is back. While audioState is 1, SetPause and SetVolume do nothing,
// so their events cannot undo the player's pause.
void SongManager::PauseMusic() {
    engine::AudioSource* source = Source();
    // Capturing this is enough here, because the lambda is called before the method returns.
    auto show = [this](size_t i, bool on) { SetActive(PauseSprites[i], on); };
    if (audioState == 0) {
        TurnArm(PointerEnd, PointerStart, {});
        if (source) source->Pause();
        show(0, true);
        show(1, false);
        audioState = 1;
        return;
    }
    show(1, true);
    show(0, false);
    audioState = 0;
    engine::Handle<SongManager> self(this);
    TurnArm(PointerStart, PointerEnd, [self] {
        if (!self) return;
        if (engine::AudioSource* src = self->Source()) {
            // A paused source goes on from where it stood. One that is neither paused nor playing,
            // such as a clip that had not started yet, is played from the beginning.
            if (src->isPaused())
                src->UnPause();
            else if (!src->isPlaying() && src->clip)
                src->Play();
        }
    });
}

void SongManager::SetPause(bool state) {
    if (audioState == 1) return;
    engine::AudioSource* source = Source();
    if (!source) return;
    if (state)
        source->Pause();
    else
        source->UnPause();
}

// False lowers the music to the background volume and leaves it running. True restores the full
// volume and also resumes or restarts a source that has a clip but is silent.
void SongManager::SetVolume(bool state) {
    if (audioState == 1) return;
    engine::AudioSource* source = Source();
    if (!source) return;
    if (!state) {
        source->volume = GameplayConstants::backVolume;
        return;
    }
    if (!source->isPlaying() && source->clip) {
        if (source->isPaused())
            source->UnPause();
        else
            source->Play();
    }
    source->volume = GameplayConstants::musicVolume;
}

// The level on the board has already been taken from the pool, so the kept data is checked before
// the queue.
bool SongManager::HasLevelData(int passID) const {
    if (curLevelData && curLevelData->passID == passID) return true;
    SongPoolManager* pool = SongPoolManager::Instance();
    return pool && pool->HasLevelData(passID);
}

// Drops the kept song and choices, so the next release load has to take both from the pool. The
// offline data stays.
void SongManager::Empty() {
    curSong.reset();
    curLevelData.reset();
}

// Fills the empty slots ahead of the first load. LoadLevel then finds matching choices and, in
// release mode, treats even a new start as a replay, so what was fetched here is not thrown away.
// A call for another level leaves the flag armed.
void SongManager::Preloading(int passId) {
    if (!isPreloading || passId != RealLevel()) return;
    isPreloading = false;
    SongPoolManager* pool = SongPoolManager::Instance();
    if (!pool) return;
    if (!curLevelData) curLevelData = pool->GetLevelData(passId);
    if (!curSong) curSong = pool->GetSongData(passId);
}

void SongManager::Refresh(int levelID) {
    SetText(Level, engine::Format("第{0}关", levelID));
}

// The clip stays on the source, so SetVolume(true) can start it again.
void SongManager::StopClip() {
    if (engine::AudioSource* source = Source()) source->Stop();
}
