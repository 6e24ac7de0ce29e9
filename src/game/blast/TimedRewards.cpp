/*
 * Counts down to the next timed reward, keeps the start of the wait in the preferences and pays
 * the reward out. InitializeTimer must run first; until then ticks and refreshes leave the timer
 * alone. From then on timer holds the seconds left and canClaim latches once it reaches zero,
 * until ClaimReward moves on to the next reward. The interface component drives the ticking, so a
 * hidden panel does not count; the remaining wait is rebuilt from the stored start when it is
 * enabled again.
 */
#include "game/blast/TimedRewards.h"

#include <cmath>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/ScaleAnim.h"
#include "game/blast/Booster.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/RoundTripTime.h"

namespace blast {
namespace Prefs = engine::PlayerPrefs;

// ---- Reward ----

void Reward::Reflect(engine::FieldVisitor& v) {
    v.Field("type", type, kRewardTypeNames);
    v.Field("timeToClaimReward", timeToClaimReward);
    v.Field("reward", reward);
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("name", name);
}

// ---- DailyRewardsCore ----

void DailyRewardsCore::InitializeDate() {
    currentDateTime = double(engine::NowMillis());
    isInitialized = true;
}

void DailyRewardsCore::RefreshTime() {
    currentDateTime = double(engine::NowMillis());
}

void DailyRewardsCore::TickTime() {
    // Between readings of the real clock the time advances by frame time, turned from seconds into
    // milliseconds and independent of the time scale.
    currentDateTime += double(engine::Time::unscaledDeltaTime()) * 1000.0;
}

void DailyRewardsCore::OnApplicationPause(bool pauseStatus) {
    // False means the application has resumed, when the frame times no longer cover the time that
    // passed.
    if (!pauseStatus) RefreshTime();
}

std::string DailyRewardsCore::GetFormattedTime(double seconds) {
    // Counted down in whole seconds, rounded up: 00:00:00 only when the wait is over.
    long long total = seconds > 0 ? (long long)std::ceil(seconds - 1e-6) : 0;
    long long days = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
    char buf[64];
    if (days == 0)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%02lld days %02lld:%02lld:%02lld", days, h, m, s);
    return buf;
}

// ---- TimedRewards ----

void TimedRewards::Reflect(engine::FieldVisitor& v) {
    v.Field("rewards", rewards);
}

void TimedRewards::Awake() {
    _instance.Publish(this);
}

void TimedRewards::OnDestroy() {
    _instance.Withdraw(this);
}

Reward* TimedRewards::GetReward(int id) const {
    if (id < 0 || id >= int(rewards.size())) return nullptr;
    return rewards[size_t(id)];
}

double TimedRewards::Wait(int id) const {
    Reward* r = GetReward(id);
    // A missing reward has no wait, so its timer is zero at once.
    return r ? double(r->timeToClaimReward) : 0.0;
}

void TimedRewards::InitializeTimer() {
    int count = rewardCount();
    // The remainder is taken twice so that a negative id also lands in the list: with 3 rewards, 7
    // becomes 1 and -1 becomes 2. This has to precede LoadTimerData, which uses the wait of
    // rewardId.
    int stored = Prefs::GetInt(kRewardIdKey, 0);
    // An id past the list (a shorter list than before) starts over from its beginning.
    rewardId = count > 0 ? ((stored % count) + count) % count : 0;
    InitializeDate();
    LoadTimerData();
    onInitialize.Invoke(false, "");
    CheckCanClaim();
}

// Rebuilds timer from the stored start: begun at 10:00 with a wait of 300 seconds, at 10:02 it
// gives -120 + 300 = 180. Without a stored start the full wait applies. canClaim is not touched
// here; the callers go on to CheckCanClaim for that.
void TimedRewards::LoadTimerData() {
    const std::string key = GetTimedRewardsTimeKey();
    if (Prefs::HasKey(key)) {
        std::string text = Prefs::GetString(key);
        std::optional<int64_t> start = ParseRoundTrip(text);
        if (!start) {
            engine::Log::Warning("TimedRewards: the stored time '" + text +
                                 "' cannot be read; the wait starts now");
            start = int64_t(currentDateTime);
        }
        lastRewardTime = double(*start);
        timer = (lastRewardTime - currentDateTime) / 1000.0 + Wait(rewardId);
    } else {
        timer = Wait(rewardId);
    }
}

void TimedRewards::StoreWaitStart(double startMs) {
    // Written when it changes, not on every frame.
    if (storedStart_ >= 0 && std::fabs(startMs - storedStart_) < 1.0) return;
    storedStart_ = startMs;
    Prefs::SetString(GetTimedRewardsTimeKey(), FormatRoundTrip(int64_t(std::llround(startMs))));
}

void TimedRewards::CheckCanClaim() {
    if (timer <= 0) {
        // Set before the event, so listeners already see the reward as claimable. The ticks and
        // refreshes skip this method while it is set, which keeps the event from repeating each
        // frame.
        canClaim = true;
        onCanClaim.Invoke();
        return;
    }
    // The start is worked back from the time left: at 10:02 with 180 of 300 seconds to go it is
    // 10:00.
    StoreWaitStart(currentDateTime + timer * 1000.0 - Wait(rewardId) * 1000.0);
}

void TimedRewards::TickTime() {
    DailyRewardsCore::TickTime();
    // The clock above keeps moving even when the reward is ready; only the countdown stops.
    if (!isInitialized || canClaim) return;
    timer -= double(engine::Time::unscaledDeltaTime());
    CheckCanClaim();
}

void TimedRewards::RefreshTime() {
    DailyRewardsCore::RefreshTime();
    if (!isInitialized) return;
    LoadTimerData();
    if (!canClaim) CheckCanClaim();
}

// Runs on pausing as well as on resuming, but the base reads the real clock only on resuming. The
// wait is then worked out from the stored start, so time spent in the background counts.
void TimedRewards::OnApplicationPause(bool pauseStatus) {
    DailyRewardsCore::OnApplicationPause(pauseStatus);
    if (!isInitialized) return;
    LoadTimerData();
    if (!canClaim) CheckCanClaim();
}

void TimedRewards::ClaimReward() {
    int count = rewardCount();
    // An empty list has nothing to claim, and the remainder below would divide by zero. canClaim
    // is not tested here; OnClickReward does that before it gets this far.
    if (count == 0) return;
    const int claimed = rewardId;
    // After the last reward the list starts again at 0.
    const int next = (rewardId + 1) % count;
    // The wait for the next reward starts now: the timer first, then the stored start from it.
    timer = Wait(next);
    canClaim = false;
    rewardId = next;
    Prefs::SetInt(kRewardIdKey, rewardId);
    StoreWaitStart(currentDateTime + timer * 1000.0 - Wait(rewardId) * 1000.0);
    // Passes the id just claimed, since rewardId already points at the next one.
    onClaimPrize.Invoke(claimed);
    Prefs::Save();
}

void TimedRewards::Reset() {
    Prefs::DeleteKey(GetTimedRewardsTimeKey());
    // Forgets the remembered start too; otherwise StoreWaitStart could take an equal start as
    // already written although its key is gone.
    storedStart_ = -1;
    canClaim = true;
    timer = 0;
    onCanClaim.Invoke();
}

// ---- TimedRewardsInterface ----

void TimedRewardsInterface::Reflect(engine::FieldVisitor& v) {
    v.Field("buttonClaim", buttonClaim);
    v.Field("textInfo", textInfo);
    v.Field("panelReward", panelReward);
    v.Field("textReward", textReward);
    v.Field("imageRewardMessage", imageRewardMessage);
    v.Field("textRewardName", textRewardName);
    v.Field("timedRewards", timedRewards);
}

// Prefers the object assigned in the field and falls back to the published instance when there is
// none or it has been destroyed.
TimedRewards* TimedRewardsInterface::rewards() const {
    return rewards_ ? rewards_.Get() : TimedRewards::instance();
}

void TimedRewardsInterface::Awake() {
    if (auto* r = timedRewards.Get()) rewards_ = engine::Handle<TimedRewards>(r);
    engine::Handle<TimedRewardsInterface> self(this);
    if (auto* button = buttonClaim.Get())
        button->onClick.AddListener([self] {
            if (self) self->OnClickReward();
        });
}

void TimedRewardsInterface::Start() {
    TimedRewards* r = rewards();
    SetButton(r && r->canClaim);
}

void TimedRewardsInterface::OnEnable() {
    TimedRewards* r = rewards();
    if (!r) return;
    engine::Handle<TimedRewardsInterface> self(this);
    // Listening starts before RefreshTime below, so a wait that ran out while the panel was hidden
    // reaches OnCanClaim. OnDisable removes both listeners, so showing the panel again does not
    // double them.
    canClaimListener_ = r->onCanClaim.AddListener([self] {
        if (self) self->OnCanClaim();
    });
    initListener_ = r->onInitialize.AddListener([self](bool error, std::string message) {
        if (self) self->OnInitialize(error, message);
    });
    // The clock did not tick while the panel was hidden.
    r->RefreshTime();
    UpdateTextInfo();
}

void TimedRewardsInterface::OnDisable() {
    if (TimedRewards* r = rewards()) {
        r->onCanClaim.RemoveListener(canClaimListener_);
        r->onInitialize.RemoveListener(initListener_);
    }
}

void TimedRewardsInterface::SetButton(bool interactable) {
    if (auto* button = buttonClaim.Get()) button->interactable = interactable;
}

void TimedRewardsInterface::OnClickReward() {
    TimedRewards* r = rewards();
    if (!r || !r->canClaim) return;
    SetButton(false);
    ClaimReward();
}

void TimedRewardsInterface::ClaimReward() {
    TimedRewards* r = rewards();
    if (!r) return;
    // Fetched before the claim, which moves rewardId on to the next reward. With an empty slot the
    // wait still moves on, but nothing is shown or paid.
    Reward* reward = r->GetReward(r->rewardId);
    r->ClaimReward();
    if (!reward) return;
    if (engine::GameObject* panel = panelReward.Get()) {
        panel->SetActive(true);
        if (auto* anim = panel->GetComponentInChildren<ScaleAnim>(true)) anim->Anim();
    }
    if (auto* image = imageRewardMessage.Get()) {
        image->sprite = reward->sprite;
        image->color = reward->color;
    }
    if (auto* t = textReward.Get()) t->text = engine::Str("x", reward->reward);
    if (auto* t = textRewardName.Get()) t->text = reward->name;
    // Coins go to the currency; the other types are added as booster charges.
    if (reward->type == RewardType::COINS) {
        if (CurrencyManager* coins = CurrencyManager::instance())
            coins->AddCoins(float(reward->reward));
    } else {
        // Once into the shared count; every button of the type shows it.
        Booster::AddCharges(reward->type, reward->reward);
    }
    UpdateTextInfo();
}

void TimedRewardsInterface::OnCanClaim() {
    SetButton(true);
    if (auto* t = textInfo.Get()) t->text = kReady;
}

void TimedRewardsInterface::OnInitialize(bool, const std::string&) {
    UpdateTextInfo();
}

void TimedRewardsInterface::UpdateTextInfo() {
    TimedRewards* r = rewards();
    if (!r) return;
    // Sets the button from canClaim as well, which covers a reward that was ready before this
    // panel began to listen.
    SetButton(r->canClaim);
    if (auto* t = textInfo.Get())
        t->text = r->canClaim ? std::string(kReady) : r->GetFormattedTime();
}

void TimedRewardsInterface::TickTime() {
    TimedRewards* r = rewards();
    if (!r || !r->isInitialized) return;
    // Advances the shared timer first, so the text below shows this frame's value.
    r->TickTime();
    UpdateTextInfo();
}

}  // namespace blast
