/*
 * Rolls a random reward when the window opens with a record, shows it, and pays it through one of
 * two buttons. OnShow fixes type and reward and clears granted_; closing pays the amount once, the
 * video callback pays it doubled. Both paths go through Reward, where granted_ lets only the first
 * one pay, and then through WindowClose. OnShow hides the banner and OnHide asks for it again.
 */
#include "game/AdBubbleWindow.h"

#include "ads/AdManager.h"
#include "ads/PuzzleADManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"

using GameBrisko::Game::Common::GameplayConstants;
using VumoGames::ad::AdManager;

namespace ui = vumo::uiframework;

void AdBubbleWindow::OnInit() {
    ui::OnClick(ctrl()->CloseBtn, [this] { CloseHandler(); });
    ui::OnClick(ctrl()->AdBtn, [this] { AdBtnHandler(); });
}

void AdBubbleWindow::OnShow() {
    // Without a record, type, reward and granted_ keep their values from the last showing.
    if (!OpenParam()) return;
    AdBubbleWindowCtrl* c = ctrl();
    if (AdManager* ads = AdManager::Instance()) ads->hideBanner();
    const AdBubbleWindowData* data = params();
    type = data ? data->type : AdBubbleType::lives;
    granted_ = false;
    // The enum value is the index: gold takes sprites[0], lives takes sprites[1]. A shorter list
    // leaves the picture as it was.
    if (auto* image = c->rewardImage.Get(); image && size_t(type) < c->sprites.size())
        image->sprite = c->sprites[size_t(type)];
    std::string title;
    if (type == AdBubbleType::lives) {
        reward = engine::Random::Range(1, 3);
        title = engine::Format("恭喜获得{0}体力", reward);
    } else {
        reward = engine::Random::Range(5, 10);
        title = engine::Format("恭喜获得{0}金币", reward);
    }
    ui::SetText(c->rewardTitle, title);
    if (AdManager* ads = AdManager::Instance(); ads && c->native.Get())
        ads->showNative(&c->native.Get()->transform(), 0, 0, "AdBubble");
}

void AdBubbleWindow::OnHide() {
    if (AdManager* ads = AdManager::Instance()) ads->showBannerAd();
}

void AdBubbleWindow::CloseHandler() {
    Reward(type, 1, reward);
    WindowClose();
}

void AdBubbleWindow::AdBtnHandler() {
    engine::Handle<AdBubbleWindow> self(this);
    // Copied now, because another showing could roll the members again before the video callback
    // runs.
    const AdBubbleType shownType = type;
    const int shownReward = reward;
    PuzzleADManager* ads = PuzzleADManager::Instance();
    if (!ads) return;
    ads->ShowRewardVideo(engine::Str("AdBubble_", AdBubbleTypeName(shownType)),
                         std::function<void()>([self, shownType, shownReward] {
                             if (!self) return;
                             self->Reward(shownType, 2, shownReward);
                             self->WindowClose();
                         }),
                         true);
}

void AdBubbleWindow::Reward(AdBubbleType rewardType, int multiple, int amount) {
    // A close after the video, or a late second close, must not pay twice.
    if (granted_) return;
    granted_ = true;
    // A rolled reward of 2 pays 1 * 2 = 2 on close and 2 * 2 = 4 after the video.
    const int total = multiple * amount;
    if (rewardType == AdBubbleType::lives) {
        LivesSystem* lives = LivesSystem::Find();
        // With full lives nothing is added, yet the showing counts as paid, since granted_ is
        // already set.
        if (!lives || LivesSystem::Lives() >= GameplayConstants::MaxLives) {
            ui::Toast("体力已满");
            return;
        }
        lives->AddLife(total);  // tops up to the cap when the sum passes it
        ui::Toast(engine::Str("体力+", total));
    } else {
        if (CoinsSystem* coins = CoinsSystem::Find()) coins->BuyCoins(total);
        ui::Toast(engine::Str("金币+", total));
    }
}

void AdBubbleWindow::WindowClose() {
    if (AdManager* ads = AdManager::Instance()) ads->hideNative();
    if (UIManager* ui = UIManager::Instance()) ui->HideWindow(WindowType::AdBubbleWindow);
}
