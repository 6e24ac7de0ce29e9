/*
 * Opens the task window from a button that is visible while isOpen holds and the login has
 * succeeded; the state is worked out in Awake and on each RefreshOpenState call.
 */
#include "cashRedPacket/ui/Red2TaskIconPlane.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

void Red2TaskIconPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("mainBtn", mainBtn);
}

bool Red2TaskIconPlane::isOpen() {
    const RedPacketConfig& config = RedPacketGlobalConfig::redPacketConfig();
    // The limit itself is outside: with a limit of 10, a total of 9 passes and 10 does not.
    return CGBase::GetPlayerTotalMoney() < config.taskOpenCashLimit && config.isOpenTask;
}

void Red2TaskIconPlane::Awake() {
    vumo::uiframework::OnClick(mainBtn, &RedPacketGlobalConfig::OpenTaskWindow);
    // isOpen is static, so the hook does not depend on this component staying alive.
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->hooks.isTaskIconOpen = &Red2TaskIconPlane::isOpen;
    RefreshOpenState();
}

void Red2TaskIconPlane::RefreshOpenState() {
    vumo::uiframework::SetActive(mainBtn, false);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->isLoginSuccess && isOpen()) vumo::uiframework::SetActive(mainBtn, true);
}

}  // namespace vumo::cashRedPacket
