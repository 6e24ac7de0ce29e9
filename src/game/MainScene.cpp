/*
 * Drives the main screen: it opens the song quiz, shows the current level and leads to the
 * settings pop-up and other windows. Start wires the buttons and subscribes to the level updates
 * of Main; an update runs UpdateShow, which redraws the caption and makes the start button usable
 * again. A tap on start disables that button before the quiz scene is requested, and the
 * StartError callback enables it again through Show. The callbacks given to Main and the scene
 * manager hold a handle to this component and do nothing once it is gone.
 */
#include "game/MainScene.h"

#include "ads/AdManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"
#include "game/GameWinWindowData.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/RedManager.h"
#include "game/ScenesManager.h"

namespace ui = vumo::uiframework;
using GameBrisko::Game::Common::GameplayConstants;

namespace {
void ShowWindow(WindowType type) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowWindow(type);
}
}  // namespace

void MainScene::Reflect(engine::FieldVisitor& v) {
    v.Field("CanvasGroup", CanvasGroup);
    v.Field("SettingPopup", SettingPopup);
    v.Field("SettingMask", SettingMask);
    v.Field("CashTips", CashTips);
    v.Field("SettingBtn", SettingBtn);
    v.Field("startFillGame", startFillGame);
    v.Field("Level", Level);
    v.Field("WheelButton", WheelButton);
    v.Field("CashBar", CashBar);
    v.Field("PetBtn", PetBtn);
    v.Field("FameBtn", FameBtn);
    v.Field("SongHomeManager", SongHomeManager);
    v.Field("HeadEffect", HeadEffect);
}

void MainScene::Awake() {
    instance_.Publish(this);
}

void MainScene::OnDestroy() {
    // Main may already be gone at teardown; when it is still there, the subscription is removed so
    // that its list keeps no callback of a destroyed screen.
    if (Main* main = Main::instance()) main->updateLevel.Remove(levelSubscription_);
    instance_.Withdraw(this);
}

void MainScene::Start() {
    engine::Handle<MainScene> self(this);
    if (Main* main = Main::instance())
        levelSubscription_ = main->Subscribe([self] {
            if (self) self->UpdateShow();
        });
    ui::OnClick(startFillGame, this, &MainScene::StartFillGameHandler);
    ui::OnClick(SettingBtn, this, &MainScene::SettingPopupSwitch);
    ui::OnClick(PetBtn, this, &MainScene::PetBtnHandler);
    ui::OnClick(FameBtn, this, &MainScene::FameBtnHandler);
    // A tap beside the open pop-up closes it: its dimming mask becomes the close button.
    if (engine::GameObject* dim = SettingMask.Get()) {
        auto* close = dim->GetComponent<engine::Button>();
        // A mask without a button gets one here, so the scene data need not supply it.
        if (!close) close = dim->AddComponent<engine::Button>();
        ui::OnClick(close, this, &MainScene::SettingPopupSwitch);
    }
    congratulationsWindowData = std::make_shared<CongratulationsWindowData>([self] {
        if (self) self->OpenUpgradeHandler();
    });
    UpdateShow();
}

void MainScene::StartFillGameHandler() {
    ui::SetActive(HeadEffect, false);
    // The first start clears the flag, so later taps skip the red packet and the banner.
    if (isFirst) {
        isFirst = false;
        if (RedManager* red = RedManager::Instance()) red->ShowRed();
        if (auto* ads = VumoGames::ad::AdManager::Instance()) ads->showBannerAd();
    }
    GameplayCalls::Track("Start_Game");
    Main* main = Main::instance();
    if (main && !main->LevelLives()) ShowWindow(WindowType::BuyLivesWindow);
    ui::SetInteractable(startFillGame, false);
    engine::Handle<MainScene> self(this);
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->OpenFillGameScene([self] {
            if (self) self->StartError();
        });
}

void MainScene::StartError() {
    Show();
}

void MainScene::Show() {
    ui::SetInteractable(startFillGame, true);
}

void MainScene::UpdateShow() {
    Show();
    Main* main = Main::instance();
    // Without Main the caption reads Level.0; with reallevelId at 12 it reads Level.12.
    ui::SetText(Level, engine::Format("Level.{0}", main ? main->reallevelId : 0));
}

void MainScene::SetState(bool visible) {
    auto* group = CanvasGroup.Get();
    // An unset reference falls back to the group on this object; with neither, the screen is left
    // as it is.
    if (!group) group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->alpha = visible ? 1.f : 0.f;
    // A transparent main screen must not take the quiz screen's taps.
    group->blocksRaycasts = visible;
    group->interactable = visible;
}

void MainScene::InitHead() {
    // The key's presence counts, not its value, so once the head effect has been shown, later
    // calls return here for as long as the key stays stored.
    if (engine::PlayerPrefs::HasKey(UserFirstOpenKey)) return;
    ui::SetActive(HeadEffect, true);
    engine::PlayerPrefs::SetInt(UserFirstOpenKey, 1);
}

void MainScene::SettingPopupSwitch() {
    // Flipping the current state lets the settings button and the mask share this one handler.
    if (engine::GameObject* popup = SettingPopup.Get()) popup->SetActive(!popup->activeSelf());
}

void MainScene::PetBtnHandler() {
    vumo::uiframework::Windows::Open("PetWindow");
}
void MainScene::FameBtnHandler() {
    vumo::uiframework::Windows::Open("FameWindow");
}

void MainScene::RankBtnHandler() {
    // A user id of -1 gets a toast asking to try again later, and the ranking window stays closed.
    if (GameplayConstants::UserId == -1) {
        ui::Toast("请稍后重试");
        return;
    }
    ShowWindow(WindowType::RankWindow);
}

void MainScene::OtherButtonHandler() {
    engine::Engine::Get().Scenes().LoadScene("Home");
}

void MainScene::OpenUpgradeHandler() {
    if (Main* main = Main::instance()) main->Upgrade();
}
