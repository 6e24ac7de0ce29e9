/*
 * Lists tasks on two tabs and pays out their claims. The rows are built from the static lists in
 * GCRed2Task; requests to the manager renew those lists, and the TaskTemplateRefresh event then
 * rebuilds the tab concerned. A claim goes from a row to the server, and its reply is applied by a
 * static method that asks for the claimed list again and opens a reward pop-up. The numbering
 * crosses over: the first tab holds type 2 and the second type 1, so check the type, not the tab
 * number, when changing either.
 */
#include "cashRedPacket/ui/Red4SmallTaskWindow.h"

#include <algorithm>

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "cashRedPacket/ui/TaskRows.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Manager;
using session::Track;
using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

// ---- Red4SmallTaskItem ----

void Red4SmallTaskItem::Reflect(engine::FieldVisitor& v) {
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

// Keeps its own copy of the task, so a later change to the shared list doesn't alter what this row
// claims.
void Red4SmallTaskItem::Init(const TaskTemplate& task, int type) {
    taskTemplate = task;
    taskType = type;
    RefreshTemplate();
}

void Red4SmallTaskItem::SetProgress(float value) {
    // Progress beyond the target, such as 7 of 5 giving 1.4, still draws a full bar.
    if (engine::Image* bar = progressValue.Get()) bar->fillAmount = std::clamp(value, 0.f, 1.f);
}

void Red4SmallTaskItem::RefreshTemplate() {
    const TaskTemplate& t = taskTemplate;
    // A target of 0 counts as complete, which also avoids dividing by zero. The casts matter: 3 of
    // 10 gives 0.3, where integer division would give 0.
    SetProgress(t.targetNum > 0 ? float(t.finishNum) / float(t.targetNum) : 1.f);
    taskrows::Show(*this, t, &Red4SmallTaskItem::OnClaimClick, &Red4SmallTaskItem::OnTipClick);
}

void Red4SmallTaskItem::OnTipClick() {
    Track("GetTaskRewardTips");
    // The click is tracked for every row, but only target type 4 has a hint to show.
    if (taskTemplate.targetType != 4) return;
    // Finishing 7 of 10 leaves 3; the lower bound keeps a stale row past its target from showing a
    // negative number.
    const int left = std::max(0, taskTemplate.targetNum - taskTemplate.finishNum);
    RedPacketGlobalConfig::ShowTips(engine::Str(
        "还差", engine::Format(RedPacketGlobalConfig::ClockGoalTips, left), "即可提现"));
}

void Red4SmallTaskItem::OnClaimClick() {
    Track("GetTaskReward");
    // One claim per row at a time; reply and error both lower the flag again.
    if (isClaiming) return;
    isClaiming = true;
    // Captured by value so that the reply can be matched and paid without the row.
    const int type = taskType;
    engine::Handle<Red4SmallTaskItem> self(this);
    std::make_shared<CGRed2GetTaskReward>(type, taskTemplate.excelId)
        ->SendMessage(5000)
        .OnReply([self, type](GCRed2GetTaskReward& reply) {
            // Lowered before the reward is applied and whatever the reply says, so a refused claim
            // can be tried again.
            if (Red4SmallTaskItem* item = self.Get()) item->isClaiming = false;
            ReceiveReward(type, reply);
        })
        .OnError([self] {
            if (Red4SmallTaskItem* item = self.Get()) item->isClaiming = false;
        });
}

void Red4SmallTaskItem::ReceiveReward(int taskType, GCRed2GetTaskReward& reply) {
    // A reply of another list's claim is not this row's.
    if (reply.type != taskType) return;
    // Comes before the result check so that the reply is handled for refused claims too; only the
    // reward steps below need a success.
    reply.HandleResult();
    if (!reply.result) return;
    GlobalRedPacketManager* manager = Manager();
    // Only the claimed list is asked for again; its refresh event redraws the rows.
    if (manager) {
        if (taskType == 1)
            manager->RequestEveryDayTaskInfo();
        else
            manager->RequestAchieveInfo();
    }
    const DoubleRewardType rewardType =
        taskType == 1 ? DoubleRewardType::EveryDayTask : DoubleRewardType::Achieve;
    // Copied out because the action runs when the pop-up closes, long after the reply reference
    // has ended.
    const int hadAdShow = reply.hadAdShow;
    auto closeAction = [hadAdShow] {
        // The manager is looked up when the action runs, not captured, since it may be gone by
        // then.
        if (GlobalRedPacketManager* m = GlobalRedPacketManager::Instance()) m->ShowAD(hadAdShow);
    };
    bool opened = false;
    // Welfare points decide the pop-up: with 20 points and 0.5 yuan the small window shows both
    // lines, and with 0 points the common reward window takes over.
    if (reply.exp > 0) {
        if (GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr) {
            login->SetWelfareLevel(reply.welfareLevel);
            login->TakeWelfareExp(reply.welfareExp, true);
        }
        opened = uiframework::Windows::Open("Red4SmallGetRewardWindow",
                                            Red2GetCashRewardParams{.money = reply.GetRewardNum(),
                                                                    .fuLiReward = reply.exp,
                                                                    .bonusType = reply.bonusType,
                                                                    .RewardType = rewardType,
                                                                    .closeAction = closeAction});
    } else {
        opened = GlobalRedPacketManager::ShowGetRedPacketReward(
            reply.GetRewardNum(), reply.bonusType, rewardType, reply.nextMultipleRed, closeAction,
            false);
    }
    // Without a pop-up to fly them, the new balances are announced here.
    if (!opened) {
        if (GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr) {
            // Sets each balance to the value it already has; the call is made for its broadcast
            // flag.
            login->SetCurrentMoney(login->currentMoney, true);
            login->SetCurrentGold(login->currentGold, true);
        }
        // The pop-up would have run this on closing, so it is called directly and the ad isn't
        // lost.
        closeAction();
    }
}

// ---- Red4SmallTaskWindow ----

void Red4SmallTaskWindowCtrl::Reflect(engine::FieldVisitor& v) {
    // The base class visits its own fields first; leaving this call out would drop them.
    UICtrlBase::Reflect(v);
    v.Field("task1Title", task1Title);
    v.Field("task1Btn", task1Btn);
    v.Field("task1Plane", task1Plane);
    v.Field("task1List", task1List);
    v.Field("task2Title", task2Title);
    v.Field("task2Btn", task2Btn);
    v.Field("task2Plane", task2Plane);
    v.Field("task2List", task2List);
    v.Field("beCloneRed2TaskItem", beCloneRed2TaskItem);
    v.Field("closeBtn", closeBtn);
    v.Field("titleButtonChoseImg", titleButtonChoseImg);
    v.Field("titleButtonNoChoseImg", titleButtonNoChoseImg);
}

void Red4SmallTaskWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    red4ui::HideNative();
    Red4SmallTaskWindowCtrl* c = ctrl();
    SetText(c->task1Title, RedPacketGlobalConfig::taskWindowTitle1);
    SetText(c->task2Title, RedPacketGlobalConfig::taskWindowTitle2);
    // This object is the pattern the rows are cloned from and must not appear as a row itself.
    SetActive(c->beCloneRed2TaskItem, false);
    engine::Handle<Red4SmallTaskWindow> self(this);
    c->closeBtn->onClick.AddListener([self] {
        if (Red4SmallTaskWindow* w = self.Get()) w->CloseWindow();
    });
    c->task1Btn->onClick.AddListener([self] {
        if (Red4SmallTaskWindow* w = self.Get()) w->ShowTab(false);
    });
    c->task2Btn->onClick.AddListener([self] {
        if (Red4SmallTaskWindow* w = self.Get()) w->ShowTab(true);
    });
    // Subscribed before the requests below, so that no refresh they cause can be missed.
    refreshConnection_ = GlobalRedPacketManager::TaskTemplateRefresh.Subscribe([self](int type) {
        if (Red4SmallTaskWindow* w = self.Get()) w->RefreshTaskTempPlate(type);
    });
    // Draws what the static lists already hold, so the window isn't left waiting for the server.
    RefreshPlane();
    if (GlobalRedPacketManager* manager = Manager()) {
        manager->RequestAchieveInfo();
        manager->RequestEveryDayTaskInfo();
    }
}

void Red4SmallTaskWindow::CloseWindow() {
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4SmallTaskWindow>() == this) windows->CloseUI<Red4SmallTaskWindow>();
}

void Red4SmallTaskWindow::OnClose() {
    WindowBase::OnClose();
    // Ends the subscription with the window; the handle check in the listener covers an event that
    // still gets through.
    refreshConnection_.Release();
}

void Red4SmallTaskWindow::ShowTab(bool daily) {
    // A click on the open tab returns here and spares a rebuild of its rows.
    if (isEveryTaskPlaneOpen == daily) return;
    isEveryTaskPlaneOpen = daily;
    RefreshPlane();
}

// Draws the whole tab state from isEveryTaskPlaneOpen: exactly one plane is active, the title
// buttons match it, and only the visible list is rebuilt. The other list is rebuilt when its tab
// is opened.
void Red4SmallTaskWindow::RefreshPlane() {
    Red4SmallTaskWindowCtrl* c = ctrl();
    if (!c) return;
    const bool daily = isEveryTaskPlaneOpen;
    SetActive(c->task1Plane, !daily);
    SetActive(c->task2Plane, daily);
    // Button, image and text are each checked, so a missing one leaves the rest styled.
    auto style = [c](engine::Button* button, engine::Text* text, bool chosen) {
        if (button)
            if (auto* image = button->gameObject().GetComponent<engine::Image>())
                image->sprite = chosen ? c->titleButtonChoseImg : c->titleButtonNoChoseImg;
        if (text)
            text->color =
                chosen ? engine::Color{0.702f, 0.302f, 0.102f, 1} : engine::Color{1, 1, 1, 1};
    };
    style(c->task1Btn.Get(), c->task1Title.Get(), !daily);
    style(c->task2Btn.Get(), c->task2Title.Get(), daily);
    if (daily)
        RefreshTask2Plane();
    else
        RefreshTask1Plane();
}

// Type 2 belongs to the first plane and type 1 to the second; other types are ignored. The list is
// rebuilt even if its tab is hidden.
void Red4SmallTaskWindow::RefreshTaskTempPlate(int type) {
    if (type == 2) RefreshTask1Plane();
    if (type == 1) RefreshTask2Plane();
}

void Red4SmallTaskWindow::RefreshTask1Plane() {
    if (!ctrl()) return;
    Rebuild(task1Items, ctrl()->task1List.Get(), GCRed2Task::AchieveTemplates, 2);
}

void Red4SmallTaskWindow::RefreshTask2Plane() {
    if (!ctrl()) return;
    // Has to run before the rebuild, which reads the sorted copy and not the shared list.
    SortTaskTemplate();
    Rebuild(task2Items, ctrl()->task2List.Get(), sortTaskTemplate, 1);
}

void Red4SmallTaskWindow::SortTaskTemplate() {
    // Sorts a copy, so the shared list keeps its order for other readers.
    sortTaskTemplate = GCRed2Task::TaskTemplates;
    // Lower GetPower values come first and ties keep the list's order: powers 2, 0, 2 become 0, 2,
    // 2 with the two 2s in their old sequence.
    std::stable_sort(
        sortTaskTemplate.begin(), sortTaskTemplate.end(),
        [](const TaskTemplate& a, const TaskTemplate& b) { return a.GetPower() < b.GetPower(); });
}

// Supplies the clone pattern for both tabs, or null once the controls are gone; `items` must be
// the vector that belongs to `list`, as it holds the handles of that list's rows.
void Red4SmallTaskWindow::Rebuild(std::vector<engine::Handle<Red4SmallTaskItem>>& items,
                                  engine::GameObject* list, const std::vector<TaskTemplate>& tasks,
                                  int type) {
    taskrows::Rebuild(items, ctrl() ? ctrl()->beCloneRed2TaskItem.Get() : nullptr, list, tasks,
                      type, false);
}

}  // namespace vumo::cashRedPacket
