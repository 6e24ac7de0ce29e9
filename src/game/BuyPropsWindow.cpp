/*
 * Adds num hints to the stored count, paid for by a video or by gold. Both paths go through
 * AddHints, which writes the count first and then asks the level's hint button to redraw from it.
 * The banner is switched off in OnShow and on again in OnHide.
 */
#include "game/BuyPropsWindow.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/CoinsSystem.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"

namespace ui = vumo::uiframework;
using GameBrisko::Game::Common::GameplayConstants;

void BuyPropsWindow::OnInit() {
    // Stops at the first hint button in the loaded roots. Without one, hints are still stored and
    // only the redraw is skipped.
    for (engine::GameObject* root : singleton_detail::LoadedRoots())
        if (auto* found = root->GetComponentInChildren<BuyBoosterButton>(true)) {
            booster_ = found;
            break;
        }
    BuyPropsWindowCtrl* c = ctrl();
    ui::SetText(c->addText, engine::Str("+", c->num));
    ui::OnClick(c->closeButton, [this] { UIManager::Hide(*this); });
    ui::OnClick(c->videoButton, [this] { OnVideoButton(); });
    ui::OnClick(c->goldButton, [this] { OnGoldButton(); });
}

void BuyPropsWindow::OnShow() {
    GameplayCalls::ShowBanner(false);
}

void BuyPropsWindow::OnHide() {
    GameplayCalls::ShowBanner(true);
}

void BuyPropsWindow::AddHints() {
    // With 2 hints stored and num at 3, this writes 5.
    BuyBoosterButton::SetHints(BuyBoosterButton::Hints() + ctrl()->num);
    if (booster_) booster_->Refresh();
}

void BuyPropsWindow::OnVideoButton() {
    engine::Handle<BuyPropsWindow> self(this);
    GameplayCalls::ShowAd("BuyPopButton", true, [self] {
        if (!self) return;
        self->AddHints();
        UIManager::Hide(*self);
    });
}

void BuyPropsWindow::OnGoldButton() {
    auto* coins = CoinsSystem::Find();
    // A missing CoinsSystem counts as too little gold; the window closes after the toast as well.
    if (!coins || CoinsSystem::Coins() < GameplayConstants::TipsPropsCost) {
        ui::Toast("金币不足");
    } else {
        coins->SpendCoins(GameplayConstants::TipsPropsCost);
        if (auto* sound = SoundManager::Instance()) sound->PlaySound("ReceiveGold");
        AddHints();
    }
    UIManager::Hide(*this);
}
