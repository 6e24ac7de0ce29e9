#include "game/BuyLivesWindow.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "framework/ui/Toast.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

namespace {

void Tips(const std::string& text) {
    vumo::uiframework::Toast(text);
}

void Banner(bool show) {
    if (auto& hook = GameplayConstants::Hooks().showBanner) hook(show);
}

void SetText(const engine::ObjectRef& ref, std::string text) {
    if (auto* t = ref.Get<engine::Text>()) t->text = std::move(text);
}

void Bind(const engine::ObjectRef& ref, std::function<void()> action) {
    if (auto* b = ref.Get<engine::Button>()) b->onClick.AddListener(std::move(action));
}

bool LivesFull() {
    return LivesSystem::Lives() >= GameplayConstants::MaxLives;
}

}  // namespace

void BuyLivesWindow::Reflect(engine::FieldVisitor& v) {
    UIWindowBase::Reflect(v);
    v.Field("closeButton", closeButton);
    v.Field("videoButton", videoButton);
    v.Field("goldButton", goldButton);
    v.Field("livesText", livesText);
    v.Field("addText", addText);
}

void BuyLivesWindow::OnInit() {
    Bind(closeButton, [this] { Close(); });
    Bind(videoButton, [this] { OnVideoButton(); });
    Bind(goldButton, [this] { OnGoldButton(); });
    lives_ = LivesSystem::Find();
    if (lives_) subscription_ = lives_->Subscribe(nullptr, [this](int) { ShowLives(); });
}

void BuyLivesWindow::OnShow() {
    Banner(false);
    ShowLives();
    SetText(addText, engine::Str("+", GameplayConstants::MaxLives));
}

void BuyLivesWindow::OnHide() {
    Banner(true);
}

void BuyLivesWindow::ShowLives() {
    SetText(livesText,
            engine::Format("{0}/{1}", LivesSystem::Lives(), GameplayConstants::MaxLives));
}

void BuyLivesWindow::OnVideoButton() {
    if (LivesFull()) {
        Tips("体力已满");
        return;
    }
    auto& showAd = GameplayConstants::Hooks().showAd;
    if (!showAd) return;
    engine::Handle<BuyLivesWindow> self(this);
    showAd("BuyLive", true, [self] {
        if (!self) return;
        if (self->lives_) self->lives_->RefillLives();
        self->Close();
    });
}

void BuyLivesWindow::OnGoldButton() {
    if (LivesFull()) {
        Tips("体力已满");
        return;
    }
    if (CoinsSystem::Coins() < GameplayConstants::livesRefillCost) {
        Tips("金币不足");
        return;
    }
    // Gold goes only when the lives can be given.
    auto* coins = CoinsSystem::Find();
    if (!lives_) lives_ = LivesSystem::Find();
    if (!coins || !lives_) return;
    coins->SpendCoins(GameplayConstants::livesRefillCost);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("ReceiveGold");
    lives_->RefillLives();
    Close();
}

void BuyLivesWindow::OnDestroy() {
    if (lives_) lives_->Unsubscribe(subscription_);
}
