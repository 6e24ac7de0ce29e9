/*
 * Shows two task lists under two tabs and rebuilds their rows as templates arrive. OnLoadSuccess
 * subscribes to TaskTemplateRefresh, draws what GCRed2Task already holds, then requests both
 * lists. The numbering crosses over: tab task1 holds achievements, type 2, and tab task2 holds
 * daily tasks, type 1; isEveryTaskPlaneOpen true means task2. OnClose undoes the subscription and
 * the banner change.
 */
#include "cashRedPacket/ui/Red2TaskWindow.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/ReverseComparer.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/TaskRows.h"
#include "engine/core/GameObject.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

namespace {
constexpr engine::Color kTabOff = engine::Color::Rgba8(188, 164, 240);
constexpr engine::Color kWhite = engine::Color::Rgba8(255, 255, 255);
constexpr engine::Color kBlack = engine::Color::Rgba8(0, 0, 0);

// Image and title colours move in opposite ways: a shown tab is black on white, a hidden one white
// on kTabOff. Either pointer may be null.
void PaintTab(engine::Button* button, engine::Text* title, bool shown) {
    if (button)
        if (auto* image = button->gameObject().GetComponent<engine::Image>())
            image->color = shown ? kWhite : kTabOff;
    if (title) title->color = shown ? kBlack : kWhite;
}
}  // namespace

void Red2TaskWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("task1Title", task1Title);
    v.Field("task1Btn", task1Btn);
    v.Field("task1Plane", task1Plane);
    v.Field("task1List", task1List);
    v.Field("task2Title", task2Title);
    v.Field("task2Btn", task2Btn);
    v.Field("task2Plane", task2Plane);
    v.Field("task2List", task2List);
    v.Field("beCloneRed4TaskItem", beCloneRed4TaskItem);
    v.Field("closeBtn", closeBtn);
}

void Red2TaskWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    using VumoGames::ad::AdManager;
    // The banner is hidden only if it was showing, and isHideBanner records that, so OnClose
    // brings back just a banner this window took down.
    if (AdManager::IsInstantiated() && AdManager::Instance()->isShowBanner) {
        AdManager::Instance()->hideBanner();
        isHideBanner = true;
    }
    Red2TaskWindowCtrl* c = ctrl();
    // The row that Rebuild passes on for cloning is itself kept out of sight.
    SetActive(c->beCloneRed4TaskItem, false);
    SetText(c->task1Title, RedPacketGlobalConfig::taskWindowTitle1);
    SetText(c->task2Title, RedPacketGlobalConfig::taskWindowTitle2);
    vumo::uiframework::OnClick(c->closeBtn, [] {
        if (auto* windows = vumo::uiframework::GameUIManager::Peek())
            windows->CloseUI<Red2TaskWindow>();
    });
    engine::Handle<Red2TaskWindow> self(this);
    vumo::uiframework::OnClick(c->task1Btn, [self] {
        if (Red2TaskWindow* window = self.Get()) window->ShowTab(false);
    });
    vumo::uiframework::OnClick(c->task2Btn, [self] {
        if (Red2TaskWindow* window = self.Get()) window->ShowTab(true);
    });
    // Subscribed before the two requests below, so that their refresh events find a listener.
    refresh_ = GlobalRedPacketManager::TaskTemplateRefresh.Subscribe(
        this, &Red2TaskWindow::RefreshTaskTempPlate);
    RefreshPlane();
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance()) {
        manager->RequestAchieveInfo();
        manager->RequestEveryDayTaskInfo();
    }
}

void Red2TaskWindow::OnClose() {
    WindowBase::OnClose();
    using VumoGames::ad::AdManager;
    if (isHideBanner && AdManager::IsInstantiated()) AdManager::Instance()->showBannerAd();
    isHideBanner = false;
    refresh_ = {};
}

void Red2TaskWindow::ShowTab(bool daily) {
    if (daily == isEveryTaskPlaneOpen) return;
    isEveryTaskPlaneOpen = daily;
    RefreshPlane();
}

void Red2TaskWindow::RefreshPlane() {
    Red2TaskWindowCtrl* c = ctrl();
    SetActive(c->task1Plane, !isEveryTaskPlaneOpen);
    SetActive(c->task2Plane, isEveryTaskPlaneOpen);
    PaintTab(c->task1Btn.Get(), c->task1Title.Get(), !isEveryTaskPlaneOpen);
    PaintTab(c->task2Btn.Get(), c->task2Title.Get(), isEveryTaskPlaneOpen);
    // Just the visible tab's list is rebuilt here; the other is brought up to date when ShowTab
    // switches to it.
    if (isEveryTaskPlaneOpen)
        RefreshTask2Plane();
    else
        RefreshTask1Plane();
}

void Red2TaskWindow::RefreshTaskTempPlate(int type) {
    // Rebuilds the list for that type even while its tab is hidden; other types do nothing.
    if (type == 2) RefreshTask1Plane();
    if (type == 1) RefreshTask2Plane();
}

void Red2TaskWindow::Rebuild(std::vector<engine::Handle<Red2TaskItem>>& rows,
                             engine::GameObject* list, const std::vector<TaskTemplate>& templates,
                             int type) {
    taskrows::Rebuild(rows, ctrl()->beCloneRed4TaskItem.Get(), list, templates, type, true);
}

void Red2TaskWindow::RefreshTask1Plane() {
    // With no templates held, the rows stay as they are instead of being rebuilt from an empty
    // list.
    if (GCRed2Task::AchieveTemplates.empty()) return;
    Rebuild(task1Items, ctrl()->task1List.Get(), GCRed2Task::AchieveTemplates, 2);
}

void Red2TaskWindow::RefreshTask2Plane() {
    if (GCRed2Task::TaskTemplates.empty()) return;
    // Sorted in a copy, so the shared TaskTemplates keeps its order; the stable sort leaves tasks
    // that ReverseComparer ranks equal in the order they have there.
    sortTaskTemplate = GCRed2Task::TaskTemplates;
    std::stable_sort(sortTaskTemplate.begin(), sortTaskTemplate.end(), ReverseComparer{});
    Rebuild(task2Items, ctrl()->task2List.Get(), sortTaskTemplate, 1);
}

}  // namespace vumo::cashRedPacket
