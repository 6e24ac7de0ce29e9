#pragma once
// The strategy-"D" welfare window: the welfare level, the points towards the next level, one
// withdrawal tier per level that carries cash, and two buttons that earn points, each limited
// per day and spaced by a server-given wait: "get one" (a free claim that can then be multiplied
// in Red4FuliRewardWindow) and "watch ad" (a rewarded video). Points won while the window shows
// fly to its bar before the bar moves.
#include <string>
#include <vector>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/UIOpenWindowParameterBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class CountData;
class GCADCount;

// One withdrawal tier of the welfare window.
class Red4FuLiItem : public engine::Component {
public:
    engine::Ref<engine::Text> levelLimit;
    engine::Ref<engine::Button> cashBtn;
    engine::Ref<engine::Text> cashNum;
    engine::Ref<engine::GameObject> RedPoint;
    std::string normalStateImg, haveCashStateImg;  // button sprites
    DWelfareLevelTemplate dWelfareLevelTemplate;

    void Init(const DWelfareLevelTemplate& row);
    void Refresh();
    void OnCashClick();
    // The tier's cash page row; null when the page lacks it.
    const NewCash1Template* CashTemplate() const;

    void Reflect(engine::FieldVisitor& v) override;
};

struct Red4FuliRewardParams {
    int showExp = 0;
    int doubleExp = 0;
};

class Red4FuLiWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> topPlayerLevel;
    engine::Ref<engine::Image> topProgressValue;
    engine::Ref<engine::Text> topProgressText;
    engine::Ref<engine::Text> topProgressDesc1;
    engine::Ref<engine::Text> topProgressDesc2;
    engine::Ref<engine::GameObject> fuLiListItemClone;
    engine::Ref<engine::GameObject> fuLiListView;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> getOneBtn;
    engine::Ref<engine::Text> getOneRemainText;
    engine::Ref<engine::Button> watchAdBtn;
    engine::Ref<engine::Text> watchAdRemainText;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4FuLiWindow : public vumo::uiframework::Window<Red4FuLiWindow, Red4FuLiWindowCtrl> {
public:
    static constexpr int kGetOneAdType = 3, kDoubleAdType = 4, kWatchAdType = 5;

    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;
    void ShowMoveManager(int expValue);
    void RefreshCountData(const CountData& timer);
    void OnGetOneClick();
    void OnWatchAdClick();

    // The points towards the next level: the current level's row, 0 when there is none (level
    // 0, past the table, no tables yet), which shows a full bar.
    static int NextLevelExp(int welfareLevel);

    std::vector<engine::Handle<Red4FuLiItem>> red4FuLiItems;
    bool isSendMsg = false;
    int moveManagerState = 0;  // 0 idle, 1 points flying, 2 arrived
    int endExpValue = 0;

private:
    void RefreshGetOneText();
    void RefreshWatchAdText();
    void ReceiveGetOne(GCADCount& reply);
    void ReceiveWatchAd(GCADCount& reply);
    void FinishMove();
    void CloseWindow();
    std::vector<vumo::uiframework::FEventConnection> connections_;
};

// The offer to multiply the points just claimed with a rewarded video.
class Red4FuliRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> currShowNum;
    engine::Ref<engine::Text> doubleShowNum;
    engine::Ref<engine::Button> doubleGetBtn;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4FuliRewardWindow
    : public vumo::uiframework::Window<Red4FuliRewardWindow, Red4FuliRewardWindowCtrl,
                                       Red4FuliRewardParams> {
public:
    void OnLoadSuccess() override;
    void OnDoubleClick();
    void CloseWindow();

    bool isSendMsg = false;

protected:
    void OnCreated() override;
};

}  // namespace vumo::cashRedPacket
