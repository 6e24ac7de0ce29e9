/*
 * Draws one task and claims its reward. Init measures the bar, stores the task and calls
 * RefreshTemplate, which hands the row to taskrows::Show with OnClaim and OnHint as handlers.
 * OnClaim sends the request; a static handler books the reply, asks the manager for the list again
 * and opens a reward display. isClaiming is static and so shared by all rows: one claim in flight
 * blocks the rest.
 */
#include "cashRedPacket/ui/Red2TaskItem.h"

#include <algorithm>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/TaskRows.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red2TaskItem::Reflect(engine::FieldVisitor& v) {
    v.Field("title", title);
    v.Field("progressBg", progressBg);
    v.Field("progressValue", progressValue);
    v.Field("progressText", progressText);
    v.Field("getRewardBtn", getRewardBtn);
    v.Field("cantGetRewardBtn", cantGetRewardBtn);
    v.Field("getCashChanceIcon", getCashChanceIcon);
    v.Field("haveGetRewardImg", haveGetRewardImg);
    v.Field("redIcon", redIcon);
    v.Field("goldIcon", goldIcon);
    v.Field("rewardIcon", rewardIcon);
    v.Field("RedRewardObj", RedRewardObj);
    v.Field("rewardText", rewardText);
    v.Field("FuLiRewardObj", FuLiRewardObj);
    v.Field("fuliRewardNum", fuliRewardNum);
}

void Red2TaskItem::Init(const TaskTemplate& value, int type) {
    // Measured before RefreshTemplate, which scales the fill by this width; left at 0 the bar
    // would have no length.
    if (engine::Image* bg = progressBg.Get()) {
        engine::Vec2 size = bg->transform().size();
        progressBgWidth = size.x;
        progressBgHeight = size.y;
    }
    taskTemplate = value;
    taskType = type;
    RefreshTemplate();
}

void Red2TaskItem::RefreshTemplate() {
    if (!taskTemplate) return;
    const TaskTemplate& t = *taskTemplate;
    // A targetNum of 0 or less counts as done, which also avoids the division. With 3 of 4 done
    // and a width of 200 the fill is 150; a finishNum above the target is clamped to the full
    // width.
    float done = t.targetNum > 0 ? float(t.finishNum) / float(t.targetNum) : 1.f;
    if (engine::Image* bar = progressValue.Get())
        bar->transform().sizeDelta = {std::clamp(done, 0.f, 1.f) * progressBgWidth,
                                      progressBgHeight};
    taskrows::Show(*this, t, &Red2TaskItem::OnClaim, &Red2TaskItem::OnHint);
}

void Red2TaskItem::OnHint() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager) manager->DataTracking("GetTaskRewardTips");
    // The tap is tracked before this check, but the tip needs targetType 4; at 7 of 10 its number
    // is 3.
    if (!taskTemplate || taskTemplate->targetType != 4) return;
    RedPacketGlobalConfig::ShowTips(
        engine::Format("还差" + RedPacketGlobalConfig::ClockGoalTips + "即可提现",
                       taskTemplate->targetNum - taskTemplate->finishNum));
}

void Red2TaskItem::OnClaim() {
    if (!taskTemplate || isClaiming) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager) manager->DataTracking("GetTaskReward");
    isClaiming = true;
    // Copied so that the reply handler needs nothing from the row, which may be gone by then.
    const int type = taskType;
    std::make_shared<CGRed2GetTaskReward>(type, taskTemplate->excelId)
        ->SendMessage(5000)
        .OnReply([type](GCRed2GetTaskReward& reply) { OnReceiveGetTaskReward(reply, type); })
        .OnError([] { isClaiming = false; });
}

void Red2TaskItem::OnReceiveGetTaskReward(GCRed2GetTaskReward& reply, int taskType) {
    // Cleared ahead of the checks, so the early returns below do not leave the rows blocked.
    isClaiming = false;
    // A reply type of 0 is accepted for either list; another value must match the request, or
    // nothing is booked.
    if (reply.type != 0 && reply.type != taskType) {
        engine::Log::Warning(engine::Str("Red2TaskItem: a claim reply of type ", reply.type));
        return;
    }
    if (!reply.result) {
        RedPacketGlobalConfig::ShowTips(reply.tip.empty() ? "领取失败，请稍后再试" : reply.tip);
        return;
    }
    reply.HandleResult();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    DoubleRewardType type = DoubleRewardType::Achieve;
    if (taskType == 1) {
        type = DoubleRewardType::EveryDayTask;
        if (manager) manager->RequestEveryDayTaskInfo();
    } else if (manager) {
        manager->RequestAchieveInfo();
    }
    // The closure takes this int, not the reply, because it is handed on as a later action and may
    // outlive the reply.
    const int hadAdShow = reply.hadAdShow;
    auto showAd = [hadAdShow] {
        if (GlobalRedPacketManager* m = GlobalRedPacketManager::Instance()) m->ShowAD(hadAdShow);
    };
    // With exp granted, the new level and exp go into the login before the window opens, and the
    // return keeps the plain reward display from opening as well.
    if (reply.exp > 0) {
        if (manager && manager->gcNewLogin) {
            manager->gcNewLogin->welfareLevel = reply.welfareLevel;
            manager->gcNewLogin->SetWelfareExp(reply.welfareExp, true);
        }
        vumo::uiframework::Windows::Open("Red2GetCashRewardWindow",
                                         Red2GetCashRewardParams{.money = reply.GetRewardNum(),
                                                                 .fuLiReward = reply.exp,
                                                                 .bonusType = reply.bonusType,
                                                                 .RewardType = type,
                                                                 .closeAction = showAd});
        return;
    }
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, type,
                                                   reply.nextMultipleRed, showAd, false);
}

}  // namespace vumo::cashRedPacket
