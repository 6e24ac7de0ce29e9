/*
 * Drives the picture mode's screen: its buttons, the cash bar and the start of each level, which
 * is passed on to SongManager. Awake connects the optional buttons, while Init connects Home and
 * sets up the song controller once. The reward path runs from AgainHandler through a video to
 * AgainADHandler, which changes the picture in place or opens the puzzle window.
 */
#include "game/remnants/PictureScene.h"

#include <functional>

#include "ads/PuzzleADManager.h"
#include "engine/core/GameObject.h"
#include "framework/ui/Windows.h"
#include "game/ADBubbleManager.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/ScenesManager.h"
#include "game/SongManager.h"
#include "game/effects/GoldMoveManager.h"
#include "game/remnants/PictureManager.h"

using GameBrisko::Game::Common::GameplayConstants;

void PictureScene::Reflect(engine::FieldVisitor& v) {
    v.Field("Home", Home);
    v.Field("CashBar", CashBar);
    v.Field("CashBtn", CashBtn);
    v.Field("AgainBtn", AgainBtn);
}

void PictureScene::Awake() {
    instance_.Publish(this);
    // Listeners hold a handle instead of this, so a tap after the screen is destroyed does
    // nothing.
    engine::Handle<PictureScene> self(this);
    if (engine::Button* button = CashBtn.Get())
        button->onClick.AddListener([self] {
            if (self) self->CashHandler();
        });
    if (engine::Button* button = AgainBtn.Get())
        button->onClick.AddListener([self] {
            if (self) self->AgainHandler();
        });
}

void PictureScene::OnDestroy() {
    instance_.Withdraw(this);
}

void PictureScene::Init() {
    // A second call would add another Home listener, and one tap would then close the scene twice.
    if (isInit) return;
    isInit = true;
    if (SongManager* songs = SongManager::Instance()) songs->Init();
    // Looked up at the tap: the scene switch may be rebuilt while this screen lives.
    Home->onClick.AddListener([] {
        if (ScenesManager* scenes = ScenesManager::Instance()) scenes->CloseFillGameScene();
    });
}

void PictureScene::StartFillingGame(bool isNew) {
    if (GameplayConstants::nextLevel) {
        // The flag is used up here, so the bubble shows once per level change and not at every
        // start.
        GameplayConstants::nextLevel = false;
        if (ADBubbleManager* bubbles = ADBubbleManager::Instance()) bubbles->ShowBubble();
    }
    // The leading :: is needed because the member of the same name hides the type inside this
    // class.
    const bool cash = ::CashBar::Wanted();
    if (::CashBar* bar = CashBar.Get()) {
        engine::GameObject& shown = bar->gameObject();
        if (shown.activeSelf() != cash) shown.SetActive(cash);
        if (GoldMoveManager* coins = GoldMoveManager::Instance(); coins && cash)
            coins->Init(&shown);
    }
    Main* main = Main::instance();
    // Without a Main the level falls back to 0.
    if (SongManager* songs = SongManager::Instance())
        songs->LoadLevel(main ? main->reallevelId : 0, isNew);
}

void PictureScene::CashHandler() {
    vumo::uiframework::Windows::Open("Red2WalletWindow");
}

void PictureScene::AgainHandler() {
    engine::Handle<PictureScene> self(this);
    // The video finishes later, when this screen may be gone, so its callback checks the handle
    // first.
    if (PuzzleADManager* ads = PuzzleADManager::Instance())
        ads->ShowRewardVideo("Picture_Change", std::function<void()>([self] {
                                 if (self) self->AgainADHandler();
                             }),
                             true);
}

void PictureScene::AgainADHandler() {
    // The pictures live in the puzzle window; a picture manager already on screen takes the
    // new picture itself.
    if (PictureManager* pictures = PictureManager::Instance())
        pictures->RandomLevel();
    else
        vumo::uiframework::Windows::Open("PicturePuzzleWindow");
}
