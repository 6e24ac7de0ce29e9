/*
 * Turns the login's pass and draw counts into a bar, a text and a shaking red packet. Awake builds
 * the shake, Start measures the bar and subscribes, and four events then lead to Refresh, which
 * reads the counts afresh and takes target and progress from Compute. The shake and the sizes must
 * be set before Refresh runs, since it uses both. OnDestroy drops the subscriptions before it
 * kills the shake that Refresh plays.
 */
#include "cashRedPacket/ui/Red2TaskPlane.h"

#include <algorithm>
#include <cmath>

#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/ButtonShake.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red2TaskPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("mainDesc", mainDesc);
    v.Field("progressText", progressText);
    v.Field("progressBg", progressBg);
    v.Field("progressValue", progressValue);
    v.Field("redPacketBtn", redPacketBtn);
    v.Field("canCashTipsIcon", canCashTipsIcon);
    v.Field("rotateAngle", rotateAngle);
    v.Field("rotateDuration", rotateDuration);
}

void Red2TaskPlane::Awake() {
    vumo::uiframework::OnClick(redPacketBtn, [] {
        if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
            manager->DataTracking("TaskPlaneClick");
        vumo::uiframework::Windows::Open("Red2WithdrawWindow");
    });
    if (engine::Button* button = redPacketBtn.Get())
        redRainBtnShake = MakeButtonShake(button->transform(), rotateAngle, rotateDuration);
}

void Red2TaskPlane::Start() {
    if (engine::Image* bg = progressBg.Get()) {
        engine::Vec2 size = bg->transform().size();
        progressBgWidth = size.x;
        progressBgHeight = size.y;
    }
    subscriptions_.push_back(
        GlobalRedPacketManager::GamePassCountChangeEvent.Subscribe(this, &Red2TaskPlane::Refresh));
    subscriptions_.push_back(
        GlobalRedPacketManager::LoginDataEvent.Subscribe(this, &Red2TaskPlane::Refresh));
    subscriptions_.push_back(
        GlobalRedPacketManager::countEvent.Subscribe(this, &Red2TaskPlane::RefreshCountData));
    // Every pass changes the count the bar shows.
    subscriptions_.push_back(
        GCNewLogin::totalPassCountChange.Subscribe(this, &Red2TaskPlane::Refresh));
    Refresh();
}

void Red2TaskPlane::OnDestroy() {
    subscriptions_.clear();
    redRainBtnShake.Kill();
}

void Red2TaskPlane::RefreshCountData(const CountData& countData) {
    if (countData.countType == CountType::CashLottery) Refresh();
}

Red2TaskPlane::Progress Red2TaskPlane::Compute(int totalCashDrawCount, int surplusCashDrawTime,
                                               int totalPassCount, const std::vector<int>& needs) {
    Progress p;
    // An empty table gives 0 of 0 and keeps the index below from becoming -1.
    if (needs.empty()) return p;
    const int n = std::max(0, totalCashDrawCount);
    // A draw still in hand takes the target back one step, so the bar stays on the chance already
    // reached instead of moving on to the next.
    const int m = surplusCashDrawTime >= 1 ? std::max(0, n - 1) : n;
    // Needs are summed, the last one repeating past the table's end. For needs 3, 5, 8 and
    // totalCashDrawCount 1 with no surplus the target is 3 + 5 = 8, so 6 passes are 6 of 8; with a
    // surplus of 1 the target is 3 and the same passes are cut to 3 of 3. A count of 4 with no
    // surplus sums 3 + 5 + 8 + 8 + 8 = 32.
    for (int i = 0; i <= m; ++i) p.target += needs[size_t(std::min(i, int(needs.size()) - 1))];
    p.done = std::clamp(totalPassCount, 0, p.target);
    return p;
}

void Red2TaskPlane::Refresh() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Events can come before the login or the tables are in; the plane then keeps its present look
    // until a later refresh.
    if (!manager || !manager->isInitModels || !manager->gcNewLogin || !GCInitModel::isLoadSuccess())
        return;
    const GCNewLogin& login = *manager->gcNewLogin;
    std::vector<int> needs;
    for (const ExchangeCashTemplate& t : GCInitModel::gcInitModel().cashChance)
        needs.push_back(t.needPassCount);
    if (needs.empty()) {
        engine::Log::Warning("Red2TaskPlane: no cash-chance table");
        return;
    }
    const Progress p =
        Compute(login.totalCashDrawCount, login.surplusCashDrawTime, login.totalPassCount, needs);
    // Compute cuts done to target, so equality also covers passes beyond it.
    if (p.done == p.target) {
        SetText(mainDesc, RedPacketGlobalConfig::TaskPlaneTips03);
        redRainBtnShake.Play();
        SetActive(canCashTipsIcon, true);
    } else {
        if (redRainBtnShake.IsPlaying()) redRainBtnShake.Pause();
        // A pause can stop the packet mid-swing, so its angle is set back to 0.
        if (engine::Button* button = redPacketBtn.Get()) button->transform().localEulerZ = 0;
        SetActive(canCashTipsIcon, false);
        SetText(mainDesc, engine::Format(login.totalCashDrawCount == 0
                                             ? RedPacketGlobalConfig::TaskPlaneTips01
                                             : RedPacketGlobalConfig::TaskPlaneTips02,
                                         p.target - p.done));
    }
    SetText(progressText, engine::Str(p.done, "/<color=#FF9313>", p.target, "</color>"));
    // A target of 0 is replaced by 1 to avoid dividing by it. At 6 of 8 and a width of 400 the
    // fill is 300.
    const float whole = p.target > 0 ? float(p.target) : 1.f;
    if (engine::Image* bar = progressValue.Get())
        bar->transform().sizeDelta = {std::clamp(float(p.done) / whole, 0.f, 1.f) * progressBgWidth,
                                      progressBgHeight};
}

}  // namespace vumo::cashRedPacket
