/*
 * Draws one day of the clock-in row. BlindUI turns the row index and the login record into two
 * flags and a progress share, and Init maps those to text, badges and bar. In BlindUI a finished
 * day is also an arrived one; a day that is arrived but not finished is today's, and it alone
 * shows the bar.
 */
#include "cashRedPacket/ui/Red2WalletGoalItem.h"

#include <algorithm>

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;

float ClockProgress(int today, int perClockNeedPass) {
    if (perClockNeedPass <= 0) return 0.f;
    // The casts keep the fraction: 3 of 4 gives 0.75, not 0. A count past the goal, such as 5 of
    // 4, is held at 1.
    return std::clamp(float(today) / float(perClockNeedPass), 0.f, 1.f);
}

void Red2WalletGoalItem::Reflect(engine::FieldVisitor& v) {
    v.Field("dayText", dayText);
    v.Field("redPoint", redPoint);
    v.Field("haveFinishImg", haveFinishImg);
    v.Field("noFinishImg", noFinishImg);
    v.Field("desc", desc);
    v.Field("progressValue", progressValue);
}

void Red2WalletGoalItem::Init(int day, bool isArrive, bool isFinish, float progress) {
    if (engine::Text* text = dayText.Get()) {
        if (isFinish) {
            text->text = engine::Str("<size=30>打卡", day, "天</size>");
            text->color = engine::Color{1, 0, 0, 1};
        } else {
            text->text = engine::Str(day, "天");
            text->color = engine::Color::Black();
        }
    }
    SetActive(redPoint, isFinish);
    SetActive(haveFinishImg, isArrive);
    SetActive(noFinishImg, !isArrive);
    const bool today = isArrive && !isFinish;
    SetActive(progressValue, today);
    if (engine::Image* bar = progressValue.Get(); bar && today) bar->fillAmount = progress;
    int need = 0;
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
        manager && manager->gcNewLogin)
        need = manager->gcNewLogin->perClockNeedPass;
    if (engine::Text* text = desc.Get())
        text->text = engine::Format(RedPacketGlobalConfig::ClockGoalTips, need);
}

void Red2WalletGoalItem::BlindUI() {
    if (!listData) return;
    const int i = listData->index;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    if (!login) {
        Init(i + 1, false, false, 0);
        return;
    }
    // Before today's clock-in today's day already counts as reached.
    const int reached = login->hadClock ? login->cumulateClock : login->cumulateClock + 1;
    // With cumulateClock 3 and no clock-in yet, reached is 4: indexes 0 to 2 are finished, index 3
    // is today, later ones lie ahead. With hadClock set and cumulateClock 4, reached is also 4 and
    // no day shows the bar.
    Init(i + 1, i < reached, i < login->cumulateClock,
         ClockProgress(login->GetTodayClockCount(), login->perClockNeedPass));
}

}  // namespace vumo::cashRedPacket
