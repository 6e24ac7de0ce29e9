/*
 * Shows how far the player is from the next cash chance as a text and a bar, both drawn from the
 * login data the manager holds. Awake wires the buttons, measures the bar's background and
 * subscribes to the login and pass-count events; from then on the events and OnEnable drive the
 * redraws. The measuring has to come before the first redraw, because the bar's width is a share
 * of the measured width.
 */
#include "cashRedPacket/ui/Red2CashProgressPlane.h"

#include <algorithm>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Track;

void Red2CashProgressPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("getCashBtn", getCashBtn);
    v.Field("cashProgressDesc", cashProgressDesc);
    v.Field("cashProgressValue", cashProgressValue);
    v.Field("progressBg", progressBg);
    v.Field("tips", tips);
    v.Field("lotteryExplainBtn", lotteryExplainBtn);
}

void Red2CashProgressPlane::Awake() {
    engine::Handle<Red2CashProgressPlane> self(this);
    vumo::uiframework::OnClick(getCashBtn, [self] {
        Track("cashProgressBtnClick");
        Red2CashProgressPlane* plane = self.Get();
        // The description is read at the click, so the tips window gets the text as last
        // refreshed, or an empty one when the plane or its text is gone.
        engine::Text* desc = plane ? plane->cashProgressDesc.Get() : nullptr;
        vumo::uiframework::Windows::Open(
            "Red2TipsWindow", Red2TipsWindowParameterBase{.desc = desc ? desc->text : ""});
    });
    vumo::uiframework::OnClick(lotteryExplainBtn, [] {
        Track("cashProgressExplainBtnClick");
        vumo::uiframework::Windows::Open("Red2CashLotteryExplainWindow");
    });
    vumo::uiframework::SetText(tips, RedPacketGlobalConfig::Red2CashProgressPlaneTips);
    if (engine::Image* bg = progressBg.Get()) {
        engine::Vec2 size = bg->transform().size();
        progressBgWidth = size.x;
        progressBgHeight = size.y;
    }
    CheckOpenState();
    subscriptions_.push_back(GlobalRedPacketManager::LoginDataEvent.Subscribe(
        this, &Red2CashProgressPlane::CheckOpenState));
    // The bar follows every pass, once its reply has been applied whole.
    subscriptions_.push_back(GlobalRedPacketManager::GamePassCountChangeEvent.Subscribe(
        this, &Red2CashProgressPlane::RefreshProgress));
}

void Red2CashProgressPlane::OnEnable() {
    RefreshProgress();
}

void Red2CashProgressPlane::OnDestroy() {
    subscriptions_.clear();
}

// Until the login has succeeded the object keeps the active state it has. Disabling it here leaves
// the subscriptions in place, as they are cleared in OnDestroy.
void Red2CashProgressPlane::CheckOpenState() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->isLoginSuccess) return;
    gameObject().SetActive(CGBase::UserStrategy() == GCRegister::NEW_USER);
    if (gameObject().activeInHierarchy()) RefreshProgress();
}

void Red2CashProgressPlane::RefreshProgress() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    if (!login) return;
    vumo::uiframework::SetText(
        cashProgressDesc,
        engine::Format(RedPacketGlobalConfig::CashChanceTips, login->needPassForExchangeCash));
    // No pass count of a chance from the server: the bar shows full.
    const float whole = float(login->exchangeTimeCashPassNum);
    // With 10 passes to a chance and 3 still needed the share is (10 - 3) / 10 = 0.7. If more are
    // needed than the whole, the share is negative and SetProgress clamps it to 0.
    SetProgress(whole > 0 ? (whole - float(login->needPassForExchangeCash)) / whole : 1.f);
}

void Red2CashProgressPlane::SetProgress(float v) {
    v = std::clamp(v, 0.f, 1.f);
    if (engine::Image* bar = cashProgressValue.Get())
        bar->transform().sizeDelta = {v * progressBgWidth, progressBgHeight};
}

}  // namespace vumo::cashRedPacket
