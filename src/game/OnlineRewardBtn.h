#pragma once
// The online-reward button of the main screen: a red dot while rewards are left; a tap opens
// the tips window in its online-reward form.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/gameui/UIEventData.h"

class OnlineRewardBtn : public engine::Component {
public:
    static constexpr const char* CountKey = "OnlineReward_Count";
    static constexpr const char* FirstTimeKey = "OnlineReward_first_time";

    engine::OptionalRef<engine::GameObject> redTips;  // the red dot
    engine::OptionalRef<engine::Button> btn;          // this object's button when unset
    std::shared_ptr<UIEventData> TipsWindowData;

    void OpenOnlineRewardWindow();
    // The rewards left: the stored count while its day is current, else the default.
    static int RewardsLeft(int64_t nowMs);

    void Awake() override;
    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;
};
