#pragma once
// The strategy-"B" hourly sign-in: the server's slots of the day, each claimable from its hour
// until the next slot's (the last one until midnight, by the device's clock), with one button
// that claims the open slot (CGRed2GetTaskReward type 3). Refreshes every 5 s.
#include <vector>

#include "cashRedPacket/ui/Red2TodaySignItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vumo::cashRedPacket {

class GCRed2GetTaskReward;

class Red2TodaySignPlane : public engine::Component {
public:
    static constexpr float interval = 5;

    engine::Ref<engine::GameObject> signList;
    engine::Ref<engine::Button> getRewardBtn;
    engine::OptionalRef<engine::GameObject> completeImg;
    engine::OptionalRef<engine::GameObject> noCompleteImg;
    static inline int canGetNum = 0;
    std::vector<engine::Handle<Red2TodaySignItem>> _red2TodaySignItems;
    float timeCount = 0;
    engine::Handle<Red2TodaySignItem> canSignTemplate;
    bool isInit = false;
    bool isClaiming = false;

    void RefreshList();
    void OnGetRewardBtnClick();
    static void OnReceiveMsg(GCRed2GetTaskReward& reply, engine::Handle<Red2TodaySignPlane> plane);

    void Awake() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Bind();
    bool isPlayer_ = false;
    std::vector<MomentSignTemplate> bound_;  // the templates the slots were bound to
};

}  // namespace vumo::cashRedPacket
