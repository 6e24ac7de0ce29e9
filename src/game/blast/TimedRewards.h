#pragma once
// The timed reward: after a waiting time the next reward of the list can be claimed; the
// moment the wait began is kept in a preference, so the wait goes on across restarts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/runtime/PublishedInstance.h"
#include "game/blast/BlastTypes.h"

namespace blast {

// One reward of the list.
class Reward final : public engine::Component {
public:
    RewardType type = RewardType::COINS;
    float timeToClaimReward = 60;  // seconds to wait
    int reward = 0;                // amount
    std::string sprite;
    engine::Color color = engine::Color::White();
    std::string name;  // what the reward is, shown beside its picture when claimed
    void Reflect(engine::FieldVisitor& v) override;
};

// The clock of a reward that waits for time to pass.
class DailyRewardsCore : public engine::Component {
public:
    double currentDateTime = 0;  // milliseconds since the epoch
    engine::UiEvent<bool, std::string> onInitialize;
    bool isInitialized = false;

    void InitializeDate();
    // Back to the real clock (the panel was hidden, the app came back).
    virtual void RefreshTime();
    virtual void TickTime();
    static std::string GetFormattedTime(double seconds);
    void OnApplicationPause(bool pauseStatus) override;
};

class TimedRewards final : public DailyRewardsCore {
public:
    static constexpr const char* kRewardIdKey = "TIMED_REWARD_ID";
    static constexpr const char* TIMED_REWARDS_TIME = "TIMED_REWARD_TIME";
    static constexpr const char* FMT = "O";
    static TimedRewards* instance() { return _instance.Get(); }

    double lastRewardTime = 0;
    double timer = 0;  // seconds left
    int rewardId = 0;
    engine::RefList<Reward> rewards;  // objects with a Reward
    engine::UiEvent<> onCanClaim;
    engine::UiEvent<int> onClaimPrize;
    bool canClaim = false;

    void InitializeTimer();
    void LoadTimerData();
    static std::string GetTimedRewardsTimeKey() { return TIMED_REWARDS_TIME; }
    void CheckCanClaim();
    void TickTime() override;
    void RefreshTime() override;
    void ClaimReward();
    std::string GetFormattedTime() const { return DailyRewardsCore::GetFormattedTime(timer); }
    void Reset();
    Reward* GetReward(int id) const;
    int rewardCount() const { return int(rewards.size()); }

    void Awake() override;
    void Start() override { InitializeTimer(); }
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    double Wait(int id) const;
    void StoreWaitStart(double startMs);
    static inline PublishedInstance<TimedRewards> _instance;
    double storedStart_ = -1;
};

// The timed reward's panel: the time left, the claim button and the claimed reward.
class TimedRewardsInterface final : public engine::Component {
public:
    static constexpr const char* kReady = "Reward Ready!";

    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Image> imageRewardMessage;
    engine::OptionalRef<engine::Text> textRewardName;
    engine::OptionalRef<TimedRewards>
        timedRewards;  // the TimedRewards (the scene's one when unset)

    void OnClickReward();
    void ClaimReward();
    void OnCanClaim();
    void OnInitialize(bool error, const std::string& message);
    void UpdateTextInfo();
    void TickTime();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { TickTime(); }
    void Reflect(engine::FieldVisitor& v) override;

private:
    TimedRewards* rewards() const;
    void SetButton(bool interactable);
    engine::Handle<TimedRewards> rewards_;
    int canClaimListener_ = 0, initListener_ = 0;
};

}  // namespace blast
