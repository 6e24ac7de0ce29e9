/*
 * Makes the window, item and model classes creatable at run time: the first group goes into the
 * component factory under a name string, the second is handed to the UI framework's RegisterWindow
 * by type alone.
 */
#include "cashRedPacket/ui/Red4UiComponents.h"

#include "cashRedPacket/ui/Red4AutoWindow.h"
#include "cashRedPacket/ui/Red4EntryModels.h"
#include "cashRedPacket/ui/Red4FuLiWindow.h"
#include "cashRedPacket/ui/Red4GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red4LuckPacketWindow.h"
#include "cashRedPacket/ui/Red4SignWindow.h"
#include "cashRedPacket/ui/Red4SmallGetRewardWindow.h"
#include "cashRedPacket/ui/Red4SmallTaskWindow.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {

void RegisterRed4UiComponents() {
    using engine::ComponentFactory::Register;
    // The compiler does not tie the string to the class, so a renamed class needs its string, and
    // whatever asks the factory for that name, changed with it.
    Register<Red4Sign7ListItem>("Red4Sign7ListItem");
    Register<Red4FuLiItem>("Red4FuLiItem");
    Register<Red4SmallTaskItem>("Red4SmallTaskItem");
    Register<Red4CashTipsItem>("Red4CashTipsItem");
    Register<Red4SignModel>("Red4SignModel");
    Register<Red4FuLiModel>("Red4FuLiModel");
    Register<Red4TaskModel>("Red4TaskModel");
    Register<Red4FiveRedModel>("Red4FiveRedModel");
    Register<Red4100Model>("Red4100Model");
    Register<Red4CashTipsModel>("Red4CashTipsModel");
    using vumo::uiframework::RegisterWindow;
    RegisterWindow<Red4AutoWindow>();
    RegisterWindow<Red4GetCashRewardWindow>();
    RegisterWindow<Red4SmallGetRewardWindow>();
    RegisterWindow<Red4LuckPacketWindow>();
    RegisterWindow<Red4SignWindow>();
    RegisterWindow<Red4FuLiWindow>();
    RegisterWindow<Red4FuliRewardWindow>();
    RegisterWindow<Red4SmallTaskWindow>();
}

}  // namespace vumo::cashRedPacket
