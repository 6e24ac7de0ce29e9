#pragma once
// Runs one level of the song quiz: shows the level's choices, plays its clip with a turning
// tone arm, takes the player's choice (after the rivals' countdown when it is on), has it judged
// (by the red-packet server, or here in offline mode) and reacts to the verdict.
//
// It owns the level flow: it alone moves the level counter (Main.NextLevel) and starts a level
// (GuessSongScene.StartFillingGame). The quiz screen, the song windows and the red-packet glue
// only report what happened (ScreenOpened, PassJudged, WinShown, WinClosed, FailSkipped,
// Revived, RetryRequested) and never start a level themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/IRelease.h"
#include "game/GameWinWindowData.h"
#include "game/Song.h"
#include "game/SongLevelData.h"
#include "game/SoundItem.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace GameNet {
class GCGamePassExpand;
}
class SoundItem;

class SongManager : public engine::Component {
public:
    static SongManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::GameObject> mask;            // blocks taps while the countdown runs
    engine::OptionalRef<engine::AudioSource> audio;  // the clip's player (this object's when unset)
    engine::RefList<SoundItem> items;                // the answer buttons
    engine::Ref<engine::Text> TimeCutDown, Describe, Level;
    engine::Ref<engine::CanvasGroup> TimeCutDownGroup, DiscGroup;  // one visible at a time
    engine::Ref<engine::GameObject> Pointer;                       // the tone arm
    engine::Ref<engine::Button> PauseBtn;
    engine::RefList<engine::GameObject> PauseSprites;  // [0] shown while paused, [1] while playing
    engine::Ref<engine::GameObject> EffHand;           // the first-run pointing hand
    engine::Vec3 PointerStart{0, 0, 0}, PointerEnd{0, 0, 30};

    std::shared_ptr<Song> curSong;
    std::shared_ptr<SongLevelData> curLevelData, localData;
    std::shared_ptr<engine::AudioClip> localClip;
    int curLevel = 0;
    int curAnswer = 0;  // set by the offline loader only
    int curIndex = -1;  // the chosen button, -1 while nothing is chosen
    std::shared_ptr<GameWinWindowData> gameWinWindowData;
    bool SongTips = false;  // the hint was used in this level
    bool syncPlaySongStart = false;
    bool isPreloading = true;
    bool isSettlement = false;  // the countdown began: no hint any more
    int audioState = 0;         // 0 playing, 1 paused by the player

    // The level flow's reports, each from the one place named; they need no quiz screen yet.
    // GuessSongScene.Init: the quiz screen opened; the level on screen goes on.
    static void ScreenOpened();
    // The red-packet module handled a game-pass reply (its OnGamePassOpen): the counter moves.
    static void PassJudged();
    // The win window opened (offline pass): the counter moves.
    static void WinShown();
    // The win window's next button: the next level.
    static void WinClosed();
    // The fail window's skip went through (offline at once, online with the server's next
    // pass): the counter moves and the next level starts.
    static void FailSkipped();
    // The picture puzzle was solved: the counter moves and the next level starts.
    static void PuzzleSolved();
    // The fail window's revive paid off: the same level again, through the scene switch.
    static void Revived();
    // The load-failure tips window's button without an action of its own: the level load again,
    // as a new level when it can be entered.
    static void RetryRequested();
    // The scene switch listens: reopening the quiz screen replays the level (the revive).
    static inline vumo::uiframework::FEvent<> ReopenScreenEvent;
    // The quiz holds the data of the current level (its own, or in the queue), or every song is
    // done; the quiz can be entered.
    static bool LevelAtHand();

    void Init();
    void LoadLevel(int level, bool isNew);
    void ChoseCallBack(int id);
    void GamePassHandler(const GameNet::GCGamePassExpand& reply);
    // Reloads the level (the watchdog fired or the transport failed).
    void MsgFailAction();
    void NextError();
    // The tips window "网络加载失败请重新尝试"; its button loads the level again.
    void ShowLoadFailure();
    bool Tips();
    void SetPause(bool state);
    void SetVolume(bool state);
    bool HasLevelData(int passID) const;
    void PauseMusic();
    void Empty();
    void Preloading(int passId);
    void StopSyncGamePass();
    void Refresh(int levelID);
    // Stops the clip (the quiz screen is left).
    void StopClip();
    // Board reset: no choice, normal buttons, no rivals, no mask.
    void ResetBoard();
    // Whether the answer sent last is still awaited.
    bool AwaitingVerdict() const { return passToken_ != 0; }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void ReleaseLoader(int level, bool isNew);
    void OfflineLoader(bool isNew);
    void ShowChoices(const SongLevelData& data, int level);
    void SongPlayHandler(std::shared_ptr<engine::AudioClip> clip);
    void FirstRunHand(const SongLevelData& data);
    void HideHand();
    void GameOverHandler();
    void SendAnswer();
    void OnPassReply(uint64_t token, GameNet::GCGamePassExpand* reply);
    void OnPassFailed(uint64_t token);
    // The continuation of the pass sent with `token`: the next level, once, after a pass or a
    // skip.
    void MoveOn(uint64_t token);
    engine::Routine SyncPlaySong();
    // The load failure's retry: the song list again, then the level.
    engine::Routine RetryLoad();
    engine::Routine CountDown();
    engine::Routine Watchdog(uint64_t token, float seconds);
    engine::Routine ServerFail();
    engine::Routine OfflineFail();
    engine::Routine OfflineWin();
    void FailSettlement();
    void FailNextStep();
    // Main.NextLevel: the stored level counter and the level captions move on.
    static void CountLevel();
    static void StartLevel(bool isNew);
    SoundItem* Item(size_t i) const;
    // The chosen button's verdict look (and the right one's, where it is known).
    void ShowVerdict(bool right);
    engine::AudioSource* Source() const;
    void SetGroups(bool countdown);
    void SetArm(const engine::Vec3& rotation);
    void TurnArm(const engine::Vec3& from, const engine::Vec3& to, std::function<void()> done);
    bool OldPacketPlayer() const;

    static inline PublishedInstance<SongManager> instance_;
    engine::RoutineHandle syncPlaySong_, countdown_, syncGamePass_, sequence_;
    engine::TweenRef arm_;
    uint64_t passToken_ = 0;  // the answer awaited; 0 when none
    uint64_t nextToken_ = 0;
    uint64_t moveOnToken_ = 0;  // the answer whose verdict moves the quiz on
    bool initialised_ = false;
    vumo::uiframework::FEventConnection songVolume_, songPause_;
};
