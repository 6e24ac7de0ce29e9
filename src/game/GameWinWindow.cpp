/*
 * Runs the win window from reward to next level. OnInit notes where the panel rests, OnShow pays
 * the reward and starts the entry tween, and OnNext closes the window through CPADCount, perhaps
 * after an ad. OnHide undoes what OnShow changed on screen: banner, native ad and running tween.
 */
#include "game/GameWinWindow.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/CoinsSystem.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/SongManager.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void GameWinWindow::OnInit() {
    GameWinWindowCtrl* c = ctrl();
    if (engine::GameObject* content = c->Content.Get())
        contentHome_ = content->transform().anchoredPosition;
    ui::OnClick(c->Next, [this] { OnNext(); });
}

void GameWinWindow::OnShow() {
    GameplayCalls::ShowBanner(false);
    const GameWinWindowData* gameWinWindowData = params();
    GameWinWindowCtrl* c = ctrl();
    // OnNext leaves the button disabled, so a window shown again has to enable it here.
    ui::SetInteractable(c->Next, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("finish");
    Main* main = Main::instance();
    if (main)
        main->Statistics(gameWinWindowData ? gameWinWindowData->songName : std::string(),
                         main->reallevelId);
    // Without a CoinsSystem the reward goes straight to the saved count: 100 coins and a reward of
    // 20 store 120.
    goldReward = GameplayConstants::LevelReward;
    if (CoinsSystem* coins = CoinsSystem::Find())
        coins->BuyCoins(goldReward);
    else
        engine::PlayerPrefs::SetInt(CoinsSystem::CoinsKey, CoinsSystem::Coins() + goldReward);
    SongManager::WinShown();
    GameplayCalls::ShowNative(c->native.Get(), "Native_GameEnd");
    PlayEntry();
}

// Timeline: 0.1 s of waiting, a 0.8 s drop, then 0.1 s of fan filling, so the effect appears after
// 1.0 s, or 0.9 s without a fan. With no panel there is no entry at all, and the effect stays off.
void GameWinWindow::PlayEntry() {
    GameWinWindowCtrl* c = ctrl();
    entry_.Kill();
    ui::SetActive(c->overEffect, false);
    engine::GameObject* content = c->Content.Get();
    auto* fill = c->fan.Get();
    if (fill) fill->fillAmount = 0;
    if (!content) return;
    engine::RectTransform& t = content->transform();
    // The start is counted from the stored rest position, not the current one, so an entry cut
    // short doesn't shift the next.
    t.anchoredPosition = contentHome_ + engine::Vec2{0, 1500};
    engine::Handle<engine::GameObject> effect = c->overEffect.handle();
    auto seq = engine::Tweens::Sequence();
    seq.AppendInterval(0.1f);
    auto drop = engine::DoAnchorPos(t, contentHome_, 0.8f);
    if (!c->curve.keys.empty())
        drop.SetEase(c->curve);  // a layout without a curve keeps the default
    seq.Append(drop);
    if (fill) seq.Append(engine::DoFillAmount(*fill, 1, 0.1f));
    seq.AppendCallback([effect] {
        if (effect) effect->SetActive(true);
    });
    seq.SetTarget(engine::Handle<engine::Object>(c));
    entry_ = seq;
}

void GameWinWindow::OnNext() {
    // The continuation may run only when an ad closes; the handle lets it stop if the window is
    // gone by then.
    engine::Handle<GameWinWindow> self(this);
    GameplayConstants::CPADCount([self] {
        if (!self) return;
        ui::SetInteractable(self->ctrl()->Next, false);
        SongManager::WinClosed();
        UIManager::Hide(*self);
    });
}

void GameWinWindow::OnHide() {
    entry_.Kill();
    ui::SetActive(ctrl()->overEffect, false);
    GameplayCalls::ShowBanner(true);
    GameplayCalls::HideNative();
}
