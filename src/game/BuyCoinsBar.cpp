/*
 * Shows the stored gold once at Start, since subscribing makes no immediate call, then follows
 * CoinsSystem until OnDestroy removes the callback, which holds a raw pointer to this bar.
 */
#include "game/BuyCoinsBar.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiHelpers.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

void BuyCoinsBar::Start() {
    Show(CoinsSystem::Coins());
    coins_ = CoinsSystem::Find();
    if (coins_) subscription_ = coins_->Subscribe([this](int n) { Show(n); });
}

void BuyCoinsBar::OnDestroy() {
    if (coins_) coins_->Unsubscribe(subscription_);
}

void BuyCoinsBar::Show(int coins) {
    ui::SetText(text, engine::Format("{0:n0}", coins));
}
