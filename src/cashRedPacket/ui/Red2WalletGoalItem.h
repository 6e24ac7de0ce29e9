#pragma once
// One day of the wallet's clock-in row: finished days in red with their badge, today's day
// with its progress toward the clock-in, later days greyed.
#include "cashRedPacket/ui/SameItemListManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red2WalletGoalItem : public IListItem {
public:
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::Image> haveFinishImg;
    engine::Ref<engine::Image> noFinishImg;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Image> progressValue;  // filled bar

    void Init(int day, bool isArrive, bool isFinish, float progress);
    // Day index + 1 of the row, from the streak of the login record.
    void BlindUI() override;
    void Reflect(engine::FieldVisitor& v) override;
};

// Today's share of the clock-in: today's count over the count needed, within [0, 1]; nothing
// while no count is needed.
float ClockProgress(int today, int perClockNeedPass);

}  // namespace vumo::cashRedPacket
