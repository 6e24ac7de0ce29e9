/*
 * Mirrors LivesSystem in two labels through one subscription with two callbacks: the first brings
 * the seconds left and the lives, the second the lives alone and marks them as full. The button
 * does not depend on these events; it reads the current lives at each tap to choose between shop
 * and toast. The subscription must end in OnDestroy, because its callbacks hold a raw pointer to
 * this bar.
 */
#include "game/BuyLivesBar.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void BuyLivesBar::Reflect(engine::FieldVisitor& v) {
    v.Field("livesText", livesText);
    v.Field("timeText", timeText);
    v.Field("button", button);
}

void BuyLivesBar::Start() {
    ui::OnClick(button ? button.Get() : GetComponent<engine::Button>(), [this] { OnButton(); });
    lives_ = LivesSystem::Find();
    if (!lives_) return;
    subscription_ = lives_->Subscribe([this](double left, int n) { OnUpdate(left, n); },
                                      [this](int n) { OnFinish(n); });
}

void BuyLivesBar::OnDestroy() {
    if (lives_) lives_->Unsubscribe(subscription_);
}

void BuyLivesBar::OnUpdate(double secondsLeft, int lives) {
    ui::SetText(livesText, std::to_string(lives));
    // Fractions are cut and negative times become 0: 125.9 seconds gives 125, shown as 02:05.
    int whole = std::max(0, int(secondsLeft));
    ui::SetText(timeText, engine::Format("{0:D2}:{1:D2}", whole / 60, whole % 60));
}

void BuyLivesBar::OnFinish(int lives) {
    ui::SetText(livesText, std::to_string(lives));
    ui::SetText(timeText, "<size=70>已满</size>");
}

void BuyLivesBar::OnButton() {
    if (LivesSystem::Lives() < GameplayConstants::MaxLives) {
        engine::Log::Info("增加体力");
        if (auto* ui = UIManager::Instance()) ui->ShowWindow(WindowType::BuyLivesWindow);
    } else {
        ui::Toast("体力已满");
    }
}
