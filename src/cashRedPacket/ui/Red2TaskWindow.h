#pragma once
// The task window of every strategy but "D": tab 1 the achievements in server order, tab 2 the
// daily tasks with the claimable ones first. It asks the manager for both lists on opening and
// rebuilds a tab whenever its list arrives; the banner is hidden while it is open.
#include <vector>

#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/ui/Red2TaskItem.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2TaskWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> task1Title;
    engine::Ref<engine::Button> task1Btn;
    engine::Ref<engine::GameObject> task1Plane;
    engine::Ref<engine::GameObject> task1List;
    engine::Ref<engine::Text> task2Title;
    engine::Ref<engine::Button> task2Btn;
    engine::Ref<engine::GameObject> task2Plane;
    engine::Ref<engine::GameObject> task2List;
    engine::Ref<engine::GameObject> beCloneRed4TaskItem;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red2TaskWindow : public vumo::uiframework::Window<Red2TaskWindow, Red2TaskWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

    void RefreshPlane();
    void RefreshTaskTempPlate(int type);
    void RefreshTask1Plane();
    void RefreshTask2Plane();
    void ShowTab(bool daily);

    bool isHideBanner = false;
    bool isEveryTaskPlaneOpen = false;
    std::vector<engine::Handle<Red2TaskItem>> task1Items, task2Items;
    std::vector<TaskTemplate> sortTaskTemplate;

private:
    void Rebuild(std::vector<engine::Handle<Red2TaskItem>>& rows, engine::GameObject* list,
                 const std::vector<TaskTemplate>& templates, int type);
    vumo::uiframework::FEventConnection refresh_;
};

}  // namespace vumo::cashRedPacket
