/*
 * Registers the component and window types, puts shared window state back to its starting values,
 * and connects the 88 and 100 draws and the image tips to GlobalRedPacketManager. The hooks go in
 * by two routes: through the shared installer list and, if a manager already exists, straight into
 * its hooks. The red-point hooks work out their mark from the login record on each call and keep
 * no state of their own.
 */
#include "cashRedPacket/ui/Red3UiComponents.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/ui/Red3100IconPlane.h"
#include "cashRedPacket/ui/Red3888CheckPlane.h"
#include "cashRedPacket/ui/Red388IconPlane.h"
#include "cashRedPacket/ui/Red3AutoWindow.h"
#include "cashRedPacket/ui/Red3CountDownRedPlane.h"
#include "cashRedPacket/ui/Red3Get100Window.h"
#include "cashRedPacket/ui/Red3Get88Window.h"
#include "cashRedPacket/ui/Red3ForceNativeWindow.h"
#include "cashRedPacket/ui/Red3GetRedPacketRewardWindow.h"
#include "cashRedPacket/ui/Red3GetTenRewardWindow.h"
#include "cashRedPacket/ui/Red3GuideHand.h"
#include "cashRedPacket/ui/Red3ImageTipManager.h"
#include "cashRedPacket/ui/Red3ImageTipsItem.h"
#include "cashRedPacket/ui/Red3LogoutWindow.h"
#include "cashRedPacket/ui/Red3PlayerHeadInfoWindow.h"
#include "cashRedPacket/ui/Red3PlayerInfoWindow.h"
#include "cashRedPacket/ui/Red3State.h"
#include "cashRedPacket/ui/Red3TigerNumRotate.h"
#include "cashRedPacket/ui/Red3TigerWheelWindow.h"
#include "cashRedPacket/ui/Red3WheelItem.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {
namespace {

// The mark is on when the draw is unlocked, not used up today, and either never used before or
// with more than 9 draws in hand. A player who has drawn before gets no mark with 9 left and gets
// one with 10.
void Refresh88PlaneRedPoint() {
    GCNewLogin* login = Red3State::Login();
    bool worth = login && !Red3State::Is88Lock() &&
                 (login->totalUseSingleACount == 0 || login->singleASurplusCount > 9) &&
                 !Red3State::Is88UseOver();
    // 0 is written as well, so a mark from an earlier state goes away, also when there is no login
    // record.
    RedPointCounts::Set(Red2RedPointType::Red388Plane, worth ? 1 : 0);
}

// The rule of the 88 mark applied to the B counters, except that lock and daily limit are asked of
// RedPacketGlobalConfig and not of Red3State.
void Refresh100PlaneRedPoint() {
    GCNewLogin* login = Red3State::Login();
    bool worth = login && !RedPacketGlobalConfig::Red3100WindowIsLock() &&
                 (login->totalUseSingleBCount == 0 || login->singleBSurplusCount > 9) &&
                 !RedPacketGlobalConfig::Red3100WindowIsUseOver();
    RedPointCounts::Set(Red2RedPointType::Red3100Plane, worth ? 1 : 0);
}

// Assigns these four hooks and leaves others as they are, so running it twice on the same manager
// changes nothing.
void InstallHooks(GlobalRedPacketManager::Hooks& hooks) {
    hooks.is88PlaneOpen = &Red3State::Is88Open;
    hooks.refresh88PlaneRedPoint = &Refresh88PlaneRedPoint;
    hooks.refresh100PlaneRedPoint = &Refresh100PlaneRedPoint;
    // Fetches the tip manager at call time and captures nothing, so the hook holds no reference to
    // one from before a Reset.
    hooks.showImageTip = [](const std::string& type) {
        Red3ImageTipManager::Instance().ShowTips(type);
    };
}

}  // namespace

// needCheck is set back to true here because Red3TigerWheelWindow clears it while open, and a run
// that ended then would leave the checker paused.
void RegisterRed3UiComponents() {
    using engine::ComponentFactory::Register;
    Register<Red388IconPlane>("Red388IconPlane");
    Register<Red3100IconPlane>("Red3100IconPlane");
    Register<Red3CountDownRedPlane>("Red3CountDownRedPlane");
    Register<Red3888CheckPlane>("Red3888CheckPlane");
    Register<Red3ImageTipsItem>("Red3ImageTipsItem");
    Register<Red3GuideHand>("Red3GuideHand");
    Register<Red3Wheel88Item>("Red3Wheel88Item");
    Register<Red3Wheel100Item>("Red3Wheel100Item");
    Register<Reward3Get100RewardItem>("Reward3Get100RewardItem");
    Register<Red3TigerNumRotate>("Red3TigerNumRotate");
    Register<Red3TigerNumRotateItem>("Red3TigerNumRotateItem");
    using vumo::uiframework::RegisterWindow;
    RegisterWindow<Red3GetRedPacketRewardWindow>();
    RegisterWindow<Red3AutoWindow>();
    RegisterWindow<Red3PlayerInfoWindow>();
    RegisterWindow<Red3PlayerHeadInfoWindow>();
    RegisterWindow<Red3LogoutWindow>();
    RegisterWindow<Red3ForceNativeWindow>();
    RegisterWindow<Red3Get88Window>();
    RegisterWindow<Red3Get100Window>();
    RegisterWindow<Red3GetTenRewardWindow>();
    RegisterWindow<Red3TigerWheelWindow>();

    // A new run starts without the state of the last one.
    Red3888CheckPlane::needCheck = true;
    Red3ImageTipManager::Reset();
    Red3CountDownRedPlane::ResetInstance();
    auto& installers = GlobalRedPacketManager::hookInstallers;
    bool installed = false;
    for (auto& install : installers)
        if (install.target<void (*)(GlobalRedPacketManager::Hooks&)>()) installed = true;
    if (!installed) installers.emplace_back(&InstallHooks);
    // Done even if the installer was already listed, so a repeated call also renews the hooks of
    // the existing manager.
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        InstallHooks(manager->hooks);
}

}  // namespace vumo::cashRedPacket
