/*
 * Moves the player between the main screen and the quiz, and carries the red-packet position,
 * marquee and music along with the switch. OpenFillGameScene is the checked way in and hands over
 * to OpenFillGameSceneHandler, which does the switch without a level check; CloseFillGameScene
 * takes it back. The song manager's reopen event uses the checked way too, so a revive can open a
 * quiz that is already showing.
 */
#include "game/ScenesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/ui/Toast.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "game/GuessSongScene.h"
#include "game/Main.h"
#include "game/MainScene.h"
#include "game/RedManager.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "game/effects/PaoMaDengManager.h"

using GameBrisko::Game::Common::GameplayConstants;

void ScenesManager::Reflect(engine::FieldVisitor& v) {
    v.Field("mainScene", mainScene);
    v.Field("guessSongScene", guessSongScene);
    v.Field("mainSceneRedPos", mainSceneRedPos);
    v.Field("gameSceneRedPos", gameSceneRedPos);
    v.Field("loadScene", loadScene);
}

void ScenesManager::Awake() {
    instance_.Publish(this);
    // The quiz's revive replays its level by opening the quiz screen again.
    reopen_ =
        SongManager::ReopenScreenEvent.Subscribe([self = engine::Handle<ScenesManager>(this)] {
            if (self) self->OpenFillGameScene({});
        });
}

void ScenesManager::Start() {
    BindBackButton();
}

// Called at start and again at each opening, so a button not found the first time gets another
// try. The flag is set once the button is found; without it each opening would add a listener and
// one press would close the quiz several times.
void ScenesManager::BindBackButton() {
    if (backBound_) return;
    engine::GameObject* quiz = guessSongScene.Get();
    GuessSongScene* scene = quiz ? quiz->GetComponent<GuessSongScene>() : nullptr;
    engine::Button* back = scene ? scene->backButton.Get() : nullptr;
    if (!back) return;
    backBound_ = true;
    back->onClick.AddListener([self = engine::Handle<ScenesManager>(this)] {
        if (self) self->CloseFillGameScene();
    });
}

void ScenesManager::OnDestroy() {
    instance_.Withdraw(this);
}

bool ScenesManager::CanEnterGame() {
    return SongManager::LevelAtHand();
}

void ScenesManager::OpenFillGameScene(std::function<void()> error) {
    // A failing ad preload is logged and does not keep the player out of the quiz.
    try {
        GameplayConstants::preloadADIngoreReady();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    // Outside Release the quiz opens even without level data. In Release a missing level calls
    // error, if one was given, then tracks the failure and shows a toast.
    if (!GameplayConstants::Release || CanEnterGame()) {
        OpenFillGameSceneHandler();
        return;
    }
    if (error) error();
    engine::Log::Info("Cache Debug:关卡加载失败");
    GameplayCalls::Track("LevelDataLoadError");
    vumo::uiframework::Toast("音乐准备中请稍后");
}

void ScenesManager::OpenFillGameSceneHandler() {
    if (RedManager* red = RedManager::Instance())
        red->SetRedPos(gameSceneRedPos.x, gameSceneRedPos.y, gameSceneRedPos.z);
    if (PaoMaDengManager* marquee = PaoMaDengManager::Instance()) marquee->StopShowTips();
    if (BackgroundMusic* music = BackgroundMusic::Instance()) music->Suspend();
    if (MainScene* main = MainScene::Instance()) main->SetState(false);
    engine::GameObject* quiz = guessSongScene.Get();
    if (!quiz) return;
    BindBackButton();
    quiz->SetActive(true);
    // Init runs at every opening, even if the screen was already active; this is what starts the
    // level over on a revive.
    if (GuessSongScene* scene = quiz->GetComponent<GuessSongScene>()) scene->Init();
}

void ScenesManager::CloseFillGameScene() {
    try {
        GameplayConstants::preloadADIngoreReady();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    if (RedManager* red = RedManager::Instance())
        red->SetRedPos(mainSceneRedPos.x, mainSceneRedPos.y, mainSceneRedPos.z);
    // Opening stops the marquee in any case, but it restarts here just when the red-envelope
    // switch is on.
    if (PaoMaDengManager* marquee = PaoMaDengManager::Instance();
        marquee && GameplayConstants::isOpenRedEnvelope)
        marquee->StartShowTips();
    if (BackgroundMusic* music = BackgroundMusic::Instance()) music->Continue();
    // Ends the quiz's clip so that it does not play on over the main screen.
    if (SongManager* songs = SongManager::Instance()) songs->StopClip();
    if (engine::GameObject* quiz = guessSongScene.Get()) quiz->SetActive(false);
    if (MainScene* main = MainScene::Instance()) {
        main->SetState(true);
        // Show, with the caption of the level the quiz reached.
        main->UpdateShow();
    }
}

bool ScenesManager::QuizShown() const {
    engine::GameObject* quiz = guessSongScene.Get();
    return quiz && quiz->activeSelf();
}
