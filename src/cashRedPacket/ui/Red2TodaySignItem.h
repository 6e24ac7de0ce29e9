#pragma once
// One slot of the strategy-"B" hourly sign-in: its reward, the hour it opens, and what a tap
// says in each state.
#include <optional>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

enum class Red2TodaySignType { timeIsNotUp = 0, timeHaveGone = 1, canGet = 2, haveGet = 3 };

class Red2TodaySignItem : public engine::Component {
public:
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> timeText;
    engine::OptionalRef<engine::Button> mainBtn;
    engine::OptionalRef<engine::Image> goldIcon;
    engine::OptionalRef<engine::Image> giftIcon;
    engine::OptionalRef<engine::Image> lastIcon;
    // A copy: the server's list may be replaced while the slot shows it.
    std::optional<MomentSignTemplate> momentSignTemplate;
    bool isLast = false;
    Red2TodaySignType red2TodaySignType = Red2TodaySignType::timeIsNotUp;

    void Init(const MomentSignTemplate& value, bool last);
    void RefreshSignType(Red2TodaySignType state);

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
