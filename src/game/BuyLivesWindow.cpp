/*
 * Sells a full refill of lives, for a video or for gold. Both buttons refuse when the lives are
 * already full, so nothing is spent in vain; otherwise they lead to RefillLives and hide the
 * window. The lives label is written on each show and again from the subscription made in OnInit,
 * which lasts until the destructor. OnShow and OnHide switch the banner off and on as a pair.
 */
#include "game/BuyLivesWindow.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/CoinsSystem.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"

namespace ui = vumo::uiframework;
using GameBrisko::Game::Common::GameplayConstants;

namespace {

bool LivesFull() {
    return LivesSystem::Lives() >= GameplayConstants::MaxLives;
}

}  // namespace

void BuyLivesWindow::OnInit() {
    BuyLivesWindowCtrl* c = ctrl();
    ui::OnClick(c->closeButton, [this] { UIManager::Hide(*this); });
    ui::OnClick(c->videoButton, [this] { OnVideoButton(); });
    ui::OnClick(c->goldButton, [this] { OnGoldButton(); });
    lives_ = LivesSystem::Find();
    // The countdown callback is left null: only the second event refreshes the label, and
    // ShowLives reads the count itself.
    if (lives_) subscription_ = lives_->Subscribe(nullptr, [this](int) { ShowLives(); });
}

void BuyLivesWindow::OnShow() {
    GameplayCalls::ShowBanner(false);
    ShowLives();
    ui::SetText(ctrl()->addText, engine::Str("+", GameplayConstants::MaxLives));
}

void BuyLivesWindow::OnHide() {
    GameplayCalls::ShowBanner(true);
}

void BuyLivesWindow::ShowLives() {
    ui::SetText(ctrl()->livesText,
                engine::Format("{0}/{1}", LivesSystem::Lives(), GameplayConstants::MaxLives));
}

void BuyLivesWindow::OnVideoButton() {
    if (LivesFull()) {
        ui::Toast("体力已满");
        return;
    }
    // The handle lets the callback notice that the window was destroyed while the ad ran.
    engine::Handle<BuyLivesWindow> self(this);
    GameplayCalls::ShowAd("BuyLive", true, [self] {
        if (!self) return;
        if (self->lives_) self->lives_->RefillLives();
        UIManager::Hide(*self);
    });
}

void BuyLivesWindow::OnGoldButton() {
    if (LivesFull()) {
        ui::Toast("体力已满");
        return;
    }
    // Gold exactly equal to the cost is enough.
    if (CoinsSystem::Coins() < GameplayConstants::livesRefillCost) {
        ui::Toast("金币不足");
        return;
    }
    // Gold goes only when the lives can be given.
    auto* coins = CoinsSystem::Find();
    if (!lives_) lives_ = LivesSystem::Find();
    if (!coins || !lives_) return;
    coins->SpendCoins(GameplayConstants::livesRefillCost);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("ReceiveGold");
    lives_->RefillLives();
    UIManager::Hide(*this);
}

BuyLivesWindow::~BuyLivesWindow() {
    if (lives_) lives_->Unsubscribe(subscription_);
}
