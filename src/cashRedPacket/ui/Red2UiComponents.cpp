/*
 * Makes the red-packet UI known to the engine in one call: component types under string names,
 * then window types, then a callback that passes the toast's red-point centre on to the flying
 * icons. It creates no component or window itself.
 */
#include "cashRedPacket/ui/Red2UiComponents.h"

#include "cashRedPacket/ui/Red2AutoWindow.h"
#include "cashRedPacket/ui/Red2BindWXWindow.h"
#include "cashRedPacket/ui/Red2BubblePlane.h"
#include "cashRedPacket/ui/Red2CashLotteryExplainWindow.h"
#include "cashRedPacket/ui/Red2CashProgressPlane.h"
#include "cashRedPacket/ui/Red2CashRecordListItem.h"
#include "cashRedPacket/ui/Red2CashRecordWindow.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2ChanceLotteryItem.h"
#include "cashRedPacket/ui/Red2ChanceLotteryWindow.h"
#include "cashRedPacket/ui/Red2ConvertGoldWindow.h"
#include "cashRedPacket/ui/Red2FirstRewardWindow.h"
#include "cashRedPacket/ui/Red2GetADRewardWindow.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red2GoalTipWindow.h"
#include "cashRedPacket/ui/Red2GoldTopPlane.h"
#include "cashRedPacket/ui/Red2ImageFrameAnim.h"
#include "cashRedPacket/ui/Red2LotteryItem.h"
#include "cashRedPacket/ui/Red2LotteryPlane.h"
#include "cashRedPacket/ui/Red2LotteryWindow.h"
#include "cashRedPacket/ui/Red2OpenBoxWindow.h"
#include "cashRedPacket/ui/Red2OtherRewardWindow.h"
#include "cashRedPacket/ui/Red2RedPoint.h"
#include "cashRedPacket/ui/Red2RedRainPlane.h"
#include "cashRedPacket/ui/Red2SignItems.h"
#include "cashRedPacket/ui/Red2SignPlane.h"
#include "cashRedPacket/ui/Red2SignWindow.h"
#include "cashRedPacket/ui/Red2TaskIconPlane.h"
#include "cashRedPacket/ui/Red2TaskItem.h"
#include "cashRedPacket/ui/Red2TaskPlane.h"
#include "cashRedPacket/ui/Red2TaskWindow.h"
#include "cashRedPacket/ui/Red2TipsWindow.h"
#include "cashRedPacket/ui/Red2TodaySignItem.h"
#include "cashRedPacket/ui/Red2TodaySignPlane.h"
#include "cashRedPacket/ui/Red2WalletGoalItem.h"
#include "cashRedPacket/ui/Red2WalletWindow.h"
#include "cashRedPacket/ui/Red2WithdrawItem.h"
#include "cashRedPacket/ui/Red2WithdrawWindow.h"
#include "cashRedPacket/ui/RedPacketCanvasFix.h"
#include "cashRedPacket/ui/RedPacketChangeSubCanvas.h"
#include "cashRedPacket/ui/RedPacketCircleImage.h"
#include "cashRedPacket/ui/RedPacketDelayCloseBtn.h"
#include "cashRedPacket/ui/RedPacketFangChenMiWindow.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "cashRedPacket/ui/RedPacketSelfRotate.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "cashRedPacket/ui/RedRainCountWindow.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"

namespace vumo::cashRedPacket {

// Both registration calls are templates over the concrete class, which is why the class headers
// are included above. A new component or window needs its include and its line here.
void RegisterRed2UiComponents() {
    using engine::ComponentFactory::Register;
    // The name is a separate argument, not derived from the class. Here each one equals its class
    // name, but renaming a class does not change its string, and changing a string affects
    // whatever looks the type up by it.
    Register<RedPacketRedMoveManager>("RedPacketRedMoveManager");
    Register<RedPacketImageManager>("RedPacketImageManager");
    Register<Red2CashTopPlane>("Red2CashTopPlane");
    Register<Red2GoldTopPlane>("Red2GoldTopPlane");
    Register<Red2RedPoint>("Red2RedPoint");
    Register<Red2ImageFrameAnim>("Red2ImageFrameAnim");
    // Red2WalletWindow does not create this type itself: it gives its list manager a prefab path
    // for the rows, and uses this class's header for ClockProgress.
    Register<Red2WalletGoalItem>("Red2WalletGoalItem");
    Register<Red2CashRecordListItem>("Red2CashRecordListItem");
    Register<Red2WithdrawItem>("Red2WithdrawItem");
    Register<RedPacketDelayCloseBtn>("RedPacketDelayCloseBtn");
    Register<RedPacketCanvasFix>("RedPacketCanvasFix");
    Register<RedPacketSelfRotate>("RedPacketSelfRotate");
    Register<RedPacketCircleImage>("RedPacketCircleImage");
    Register<RedPacketChangeSubCanvas>("RedPacketChangeSubCanvas");
    Register<Red2LotteryItem>("Red2LotteryItem");
    Register<Red2LotteryPlane>("Red2LotteryPlane");
    Register<Red2ChanceLotteryItem>("Red2ChanceLotteryItem");
    Register<Red2CashProgressPlane>("Red2CashProgressPlane");
    Register<Red2RedRainPlane>("Red2RedRainPlane");
    Register<Red2BubblePlane>("Red2BubblePlane");
    Register<Red2SignTipItem>("Red2SignTipItem");
    Register<Red2SignListItem>("Red2SignListItem");
    Register<Red2SignPlane>("Red2SignPlane");
    // Red2TodaySignPlane finds its slots by this component type among the children of signList, so
    // the hourly sign-in depends on this line as well as on the plane's own.
    Register<Red2TodaySignItem>("Red2TodaySignItem");
    Register<Red2TodaySignPlane>("Red2TodaySignPlane");
    Register<Red2TaskItem>("Red2TaskItem");
    Register<Red2TaskIconPlane>("Red2TaskIconPlane");
    Register<Red2TaskPlane>("Red2TaskPlane");
    using vumo::uiframework::RegisterWindow;
    // Windows are registered by type alone, with no string at this call. Other code opens them by
    // name, as the wallet's cash button does with "Red2WithdrawWindow", so renaming a window class
    // means checking those strings too.
    RegisterWindow<Red2GetCashRewardWindow>();
    RegisterWindow<Red2GetADRewardWindow>();
    RegisterWindow<Red2FirstRewardWindow>();
    RegisterWindow<Red2GoalTipWindow>();
    RegisterWindow<Red2TipsWindow>();
    RegisterWindow<Red2AutoWindow>();
    RegisterWindow<Red2WalletWindow>();
    RegisterWindow<Red2CashRecordWindow>();
    RegisterWindow<Red2WithdrawWindow>();
    RegisterWindow<Red2BindWXWindow>();
    RegisterWindow<Red2ConvertGoldWindow>();
    RegisterWindow<RedPacketFangChenMiWindow>();
    RegisterWindow<RedRainCountWindow>();
    RegisterWindow<Red2LotteryWindow>();
    RegisterWindow<Red2ChanceLotteryWindow>();
    RegisterWindow<Red2OtherRewardWindow>();
    RegisterWindow<Red2CashLotteryExplainWindow>();
    RegisterWindow<Red2OpenBoxWindow>();
    RegisterWindow<Red2SignWindow>();
    RegisterWindow<Red2TaskWindow>();
    // The sink is a single static slot that is assigned, not added to, so a second call replaces
    // the callback with an equal one. The lambda captures nothing and looks up the flight manager
    // each time it runs, so it can be set before that manager exists; a centre that arrives
    // earlier is dropped.
    RedPacketTipsManager::redPointCenterSink = [](engine::GameObject* center) {
        // A null centre is ignored and not forwarded, so it does not replace a start transform set
        // before.
        if (!center) return;
        if (RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance())
            flight->SetRedPacketStartTransform(&center->transform());
    };
}

}  // namespace vumo::cashRedPacket
