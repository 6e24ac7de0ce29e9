#pragma once
// One row of the task window: title, progress, reward and the claim button
// (CGRed2GetTaskReward with the task's excelId).
#include <optional>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class GCRed2GetTaskReward;

class Red2TaskItem : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> progressBg;
    engine::Ref<engine::Image> progressValue;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::Button> cantGetRewardBtn;
    engine::OptionalRef<engine::GameObject> getCashChanceIcon;
    engine::Ref<engine::GameObject> haveGetRewardImg;
    std::string redIcon, goldIcon;  // sprites
    engine::OptionalRef<engine::Image> rewardIcon;
    engine::OptionalRef<engine::GameObject> RedRewardObj;
    engine::Ref<engine::Text> rewardText;
    engine::OptionalRef<engine::GameObject> FuLiRewardObj;
    engine::OptionalRef<engine::Text> fuliRewardNum;
    std::optional<TaskTemplate> taskTemplate;
    int taskType = 0;  // 1 daily, 2 achievement
    float progressBgWidth = 0, progressBgHeight = 0;

    void Init(const TaskTemplate& value, int type);
    void RefreshTemplate();
    void OnClaim();
    void OnHint();
    // What the server granted is booked with or without the row.
    static void OnReceiveGetTaskReward(GCRed2GetTaskReward& reply, int taskType);
    // A claim on the wire; the rows' taps wait for it.
    static inline bool isClaiming = false;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
