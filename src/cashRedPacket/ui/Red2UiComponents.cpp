#include "cashRedPacket/ui/Red2UiComponents.h"

#include <memory>
#include <string>

#include "cashRedPacket/core/RedPacketWindowOpener.h"
#include "cashRedPacket/ui/Red2AutoWindow.h"
#include "cashRedPacket/ui/Red2AutoWindowCtrl.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2FirstRewardWindow.h"
#include "cashRedPacket/ui/Red2FirstRewardWindowCtrl.h"
#include "cashRedPacket/ui/Red2GetADRewardWindow.h"
#include "cashRedPacket/ui/Red2GetADRewardWindowCtrl.h"
#include "cashRedPacket/ui/Red2GetCashRewardParams.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindowCtrl.h"
#include "cashRedPacket/ui/Red2GoalTipWindow.h"
#include "cashRedPacket/ui/Red2GoalTipWindowCtrl.h"
#include "cashRedPacket/ui/Red2GoldTopPlane.h"
#include "cashRedPacket/ui/Red2ImageFrameAnim.h"
#include "cashRedPacket/ui/Red2OtherRewardWindowParameterBase.h"
#include "cashRedPacket/ui/Red2RedPoint.h"
#include "cashRedPacket/ui/Red2TipsWindow.h"
#include "cashRedPacket/ui/Red2TipsWindowCtrl.h"
#include "cashRedPacket/ui/Red2TipsWindowParameterBase.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

namespace {

using vumo::uiframework::GameUIManager;

template <class W>
void InstallOpener(
    const std::string& name,
    std::function<vumo::uiframework::WindowBase::Param(const RedPacketWindowArgs&)> makeParam) {
    RedPacketWindowOpener::SetOpenHook(name, [makeParam](const RedPacketWindowArgs& args) {
        if (GameUIManager* windows = GameUIManager::GetInstance())
            windows->OpenUI<W>(makeParam ? makeParam(args) : nullptr);
    });
    RedPacketWindowOpener::SetCloseHook(name, [] {
        if (GameUIManager* windows = GameUIManager::Peek()) windows->CloseUI<W>();
    });
    RedPacketWindowOpener::SetIsOpenHook(name, [] {
        GameUIManager* windows = GameUIManager::Peek();
        return windows && windows->GetUI<W>() != nullptr;
    });
}

}  // namespace

void InstallRed2WindowOpeners() {
    InstallOpener<Red2GetCashRewardWindow>("Red2GetCashRewardWindow", [](const auto& a) {
        return std::make_shared<Red2GetCashRewardParams>(a.money, a.bonusType, a.rewardType,
                                                         a.closeAction);
    });
    InstallOpener<Red2GetADRewardWindow>("Red2GetADRewardWindow", [](const auto& a) {
        return std::make_shared<Red2GetADRewardWindowParameter>(a.bonusType, a.message,
                                                                a.buttonText, a.closeAction);
    });
    // The manager composes the first-reward text itself, markup included.
    InstallOpener<Red2FirstRewardWindow>("Red2FirstRewardWindow", [](const auto& a) {
        return std::make_shared<Red2TipsWindowParameterBase>(a.message, a.buttonText,
                                                             a.closeAction);
    });
    InstallOpener<Red2TipsWindow>("Red2TipsWindow", [](const auto& a) {
        return std::make_shared<Red2TipsWindowParameterBase>(
            engine::TextLayout::EscapeMarkup(a.message), a.buttonText, a.closeAction);
    });
    InstallOpener<Red2GoalTipWindow>("Red2GoalTipWindow", nullptr);
    InstallOpener<Red2AutoWindow>("Red2AutoWindow", nullptr);
}

void RegisterRed2UiComponents() {
    using engine::ComponentFactory::Register;
    Register<RedPacketRedMoveManager>("RedPacketRedMoveManager");
    Register<RedPacketImageManager>("RedPacketImageManager");
    Register<Red2CashTopPlane>("Red2CashTopPlane");
    Register<Red2GoldTopPlane>("Red2GoldTopPlane");
    Register<Red2RedPoint>("Red2RedPoint");
    Register<Red2ImageFrameAnim>("Red2ImageFrameAnim");
    Register<Red2GetCashRewardWindowCtrl>("Red2GetCashRewardWindowCtrl");
    Register<Red2GetADRewardWindowCtrl>("Red2GetADRewardWindowCtrl");
    Register<Red2FirstRewardWindowCtrl>("Red2FirstRewardWindowCtrl");
    Register<Red2GoalTipWindowCtrl>("Red2GoalTipWindowCtrl");
    Register<Red2TipsWindowCtrl>("Red2TipsWindowCtrl");
    Register<Red2AutoWindowCtrl>("Red2AutoWindowCtrl");
    GameUIManager::RegisterWindowType<Red2GetCashRewardWindow>();
    GameUIManager::RegisterWindowType<Red2GetADRewardWindow>();
    GameUIManager::RegisterWindowType<Red2FirstRewardWindow>();
    GameUIManager::RegisterWindowType<Red2GoalTipWindow>();
    GameUIManager::RegisterWindowType<Red2TipsWindow>();
    GameUIManager::RegisterWindowType<Red2AutoWindow>();
    RedPacketTipsManager::redPointCenterSink = [](engine::GameObject* center) {
        if (!center) return;
        if (RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance())
            flight->SetRedPacketStartTransform(&center->transform());
    };
    InstallRed2WindowOpeners();
}

}  // namespace vumo::cashRedPacket
