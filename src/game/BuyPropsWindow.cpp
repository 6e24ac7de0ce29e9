#include "game/BuyPropsWindow.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SingletonBehaviour.h"
#include "framework/SoundManager.h"
#include "framework/ui/Toast.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

namespace {

void Bind(const engine::ObjectRef& ref, std::function<void()> action) {
    if (auto* b = ref.Get<engine::Button>()) b->onClick.AddListener(std::move(action));
}

void Banner(bool show) {
    if (auto& hook = GameplayConstants::Hooks().showBanner) hook(show);
}

}  // namespace

void BuyPropsWindow::Reflect(engine::FieldVisitor& v) {
    UIWindowBase::Reflect(v);
    v.Field("num", num);
    v.Field("closeButton", closeButton);
    v.Field("videoButton", videoButton);
    v.Field("goldButton", goldButton);
    v.Field("addText", addText);
}

void BuyPropsWindow::OnInit() {
    for (engine::GameObject* root : singleton_detail::LoadedRoots())
        if (auto* found = root->GetComponentInChildren<BuyBoosterButton>(true)) {
            booster_ = found;
            break;
        }
    if (auto* t = addText.Get<engine::Text>()) t->text = engine::Str("+", num);
    Bind(closeButton, [this] { Close(); });
    Bind(videoButton, [this] { OnVideoButton(); });
    Bind(goldButton, [this] { OnGoldButton(); });
}

void BuyPropsWindow::OnShow() {
    Banner(false);
}

void BuyPropsWindow::OnHide() {
    Banner(true);
}

void BuyPropsWindow::AddHints() {
    BuyBoosterButton::SetHints(BuyBoosterButton::Hints() + num);
    if (booster_) booster_->Refresh();
}

void BuyPropsWindow::OnVideoButton() {
    auto& showAd = GameplayConstants::Hooks().showAd;
    if (!showAd) return;
    engine::Handle<BuyPropsWindow> self(this);
    showAd("BuyPopButton", true, [self] {
        if (!self) return;
        self->AddHints();
        self->Close();
    });
}

void BuyPropsWindow::OnGoldButton() {
    auto* coins = CoinsSystem::Find();
    if (!coins || CoinsSystem::Coins() < GameplayConstants::TipsPropsCost) {
        vumo::uiframework::Toast("金币不足");
    } else {
        coins->SpendCoins(GameplayConstants::TipsPropsCost);
        if (auto* sound = SoundManager::Instance()) sound->PlaySound("ReceiveGold");
        AddHints();
    }
    Close();
}
