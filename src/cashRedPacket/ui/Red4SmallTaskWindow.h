#pragma once
// The strategy-"D" task window: two tabs, the song-guessing achievements ("猜歌任务") and the
// daily tasks ("每日任务", claimable rows first). Each row shows its progress, its cash or gold
// reward and welfare points, and a claim button; a claim opens the small reward pop-up, whose
// close runs the server's ad.
#include <vector>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCRed2GetTaskReward;

class Red4SmallTaskItem : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::OptionalRef<engine::GameObject> progressBg;
    engine::Ref<engine::Image> progressValue;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::Button> cantGetRewardBtn;
    engine::OptionalRef<engine::GameObject> getCashChanceIcon;
    engine::Ref<engine::GameObject> haveGetRewardImg;
    std::string redIcon, goldIcon;  // reward sprites
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::GameObject> RedRewardObj;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> FuLiRewardObj;
    engine::Ref<engine::Text> fuliRewardNum;
    TaskTemplate taskTemplate;
    int taskType = 0;  // 1 daily, 2 achievement
    bool isClaiming = false;

    void Init(const TaskTemplate& task, int type);
    void RefreshTemplate();
    void SetProgress(float value);
    void OnClaimClick();
    void OnTipClick();
    // Applies a claim's reply; it needs no row, so one that arrives after its row is gone still
    // pays.
    static void ReceiveReward(int taskType, GCRed2GetTaskReward& reply);

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4SmallTaskWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> task1Title;
    engine::Ref<engine::Button> task1Btn;
    engine::Ref<engine::GameObject> task1Plane;
    engine::Ref<engine::GameObject> task1List;
    engine::Ref<engine::Text> task2Title;
    engine::Ref<engine::Button> task2Btn;
    engine::Ref<engine::GameObject> task2Plane;
    engine::Ref<engine::GameObject> task2List;
    engine::Ref<engine::GameObject> beCloneRed2TaskItem;
    engine::Ref<engine::Button> closeBtn;
    std::string titleButtonChoseImg, titleButtonNoChoseImg;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4SmallTaskWindow
    : public vumo::uiframework::Window<Red4SmallTaskWindow, Red4SmallTaskWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    void RefreshPlane();
    void RefreshTaskTempPlate(int type);
    void RefreshTask1Plane();
    void RefreshTask2Plane();
    void SortTaskTemplate();
    // Shows the daily tab (true) or the achievements (false); nothing when it already shows.
    void ShowTab(bool daily);

    bool isEveryTaskPlaneOpen = false;
    std::vector<engine::Handle<Red4SmallTaskItem>> task1Items, task2Items;
    std::vector<TaskTemplate> sortTaskTemplate;

private:
    void Rebuild(std::vector<engine::Handle<Red4SmallTaskItem>>& items, engine::GameObject* list,
                 const std::vector<TaskTemplate>& tasks, int type);
    void CloseWindow();
    vumo::uiframework::FEventConnection refreshConnection_;
};

}  // namespace vumo::cashRedPacket
