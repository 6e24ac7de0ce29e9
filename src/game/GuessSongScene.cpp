/*
 * Links the song quiz screen's buttons to the level flow. Init prepares the song manager and the
 * mini-game button, and StartFillingGame loads the current level. The other handlers lead out of
 * the quiz: to another scene, the wallet window, or a picture puzzle after a rewarded video.
 */
#include "game/GuessSongScene.h"

#include "ads/PuzzleADManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/ui/Windows.h"
#include "game/ADBubbleManager.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/SongManager.h"

using GameBrisko::Game::Common::GameplayConstants;

void GuessSongScene::Reflect(engine::FieldVisitor& v) {
    v.Field("EndWindowPatent", EndWindowPatent);
    v.Field("GameSwitch", GameSwitch);
    v.Field("songManager", songManager);
    v.Field("backButton", backButton);
}

void GuessSongScene::Awake() {
    instance_.Publish(this);
}

void GuessSongScene::OnDestroy() {
    instance_.Withdraw(this);
}

// Can be called repeatedly: the song manager's Init is guarded by isInit, while the button's
// visibility and ScreenOpened are handled on every call.
void GuessSongScene::Init() {
    if (!isInit) {
        isInit = true;
        if (SongManager* songs = SongManager::Instance()) songs->Init();
    }
    const auto& config =
        VumoGames::Config::GameConfigHelper::GetConfig<VumoGames::Config::GameConfig>();
    if (engine::Button* button = GameSwitch.Get()) {
        button->gameObject().SetActive(config.isOpenOther);
        // Bound once: every Init would otherwise add one more listener.
        if (!switchBound_) {
            switchBound_ = true;
            // The listener holds a handle, not a bare pointer, so a click after the scene object
            // is gone does nothing.
            engine::Handle<GuessSongScene> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OpenOther();
            });
        }
    }
    SongManager::ScreenOpened();
}

void GuessSongScene::StartFillingGame(bool isNew) {
    // nextLevel is a one-time request: it is cleared as it is read, so a bubble appears once per
    // request and not on every level load.
    if (GameplayConstants::nextLevel) {
        GameplayConstants::nextLevel = false;
        if (ADBubbleManager* bubbles = ADBubbleManager::Instance()) bubbles->ShowBubble();
    }
    Main* main = Main::instance();
    // Without a Main object, level 0 is loaded.
    if (SongManager* songs = SongManager::Instance())
        songs->LoadLevel(main ? main->reallevelId : 0, isNew);
}

void GuessSongScene::OpenOther() {
    auto& scenes = engine::Engine::Get().Scenes();
    // The scene is optional in a build, so check before loading; otherwise the click leaves only a
    // warning in the log.
    if (scenes.IsRegistered("Game"))
        scenes.LoadScene("Game");
    else
        engine::Log::Warning("GuessSongScene: the mini-game is not part of this build");
}

void GuessSongScene::CashHandler() {
    vumo::uiframework::Windows::Open("Red2WalletWindow");
}

// The puzzle opens from the video's callback, never directly. With no ad manager the click has no
// effect, and if this object dies while the video plays, the callback does nothing.
void GuessSongScene::AgainHandler() {
    engine::Handle<GuessSongScene> self(this);
    if (PuzzleADManager* ads = PuzzleADManager::Instance())
        ads->ShowRewardVideo("Picture_Change", std::function<void()>([self] {
                                 if (self) self->AgainADHandler();
                             }),
                             true);
}

void GuessSongScene::AgainADHandler() {
    // A random picture of the picture puzzle.
    vumo::uiframework::Windows::Open("PicturePuzzleWindow");
}
