/*
 * Opens the online-reward tips and shows a red dot while rewards remain. Awake prepares the window
 * record and the tap handler; Start works out the count left, hands it to Main and sets the dot
 * from the same number. The count comes from stored preferences when they are usable, otherwise
 * from the default in GameplayConstants.
 */
#include "game/OnlineRewardBtn.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/TipsWindowData.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void OnlineRewardBtn::Reflect(engine::FieldVisitor& v) {
    v.Field("redTips", redTips);
    v.Field("btn", btn);
}

void OnlineRewardBtn::Awake() {
    // The leading :: is needed because the member of the same name hides the type inside this
    // class.
    TipsWindowData = std::make_shared<::TipsWindowData>(TipsType::OnlineReward, "", "", nullptr);
    ui::OnClick(btn ? btn.Get() : GetComponent<engine::Button>(), this,
                &OnlineRewardBtn::OpenOnlineRewardWindow);
}

void OnlineRewardBtn::OpenOnlineRewardWindow() {
    // The record's type is set to the online-reward form by whoever made it.
    if (UIManager* ui = UIManager::Instance())
        ui->ShowWindow(WindowType::TipsWindow, TipsWindowData);
}

int OnlineRewardBtn::RewardsLeft(int64_t nowMs) {
    namespace PlayerPrefs = engine::PlayerPrefs;
    // Both keys must exist: a count without its start time cannot be dated, so the default is
    // returned.
    if (PlayerPrefs::HasKey(CountKey) && PlayerPrefs::HasKey(FirstTimeKey)) {
        engine::DateTime first;
        if (engine::ParseDateTime(PlayerPrefs::GetString(FirstTimeKey), first)) {
            const int64_t firstMs = engine::FromLocal(first);
            const engine::DateTime today = engine::ToLocal(nowMs);
            // At 86,400,000 ms or more since the stored time, the stored count no longer applies.
            if (first.day >= today.day && nowMs - firstMs < 24LL * 3600 * 1000)
                return PlayerPrefs::GetInt(CountKey);
        }
    }
    return GameplayConstants::OnlineRewardCount;
}

// The count left is also the start-up component's, for the red dots that follow it.
void OnlineRewardBtn::Start() {
    const int left = RewardsLeft(engine::NowMillis());
    if (Main* main = Main::instance()) main->OnlineRewardCount = left;
    ui::SetActive(redTips, left > 0);
}
