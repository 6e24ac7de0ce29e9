/*
 * Runs the prize wheel from button press to payout. RequestWheel asks the server, and OnReply
 * turns the answer into a segment to stop on and a prize to pay. Two routines then share the spin:
 * Speed changes wheeltimeInc on a clock, while Steps moves the highlight and adds that value to
 * its delay. Once Speed sets isReward, Steps stops at the next pass over reward. lastResult holds
 * the prize still owed until GetReward clears and pays it.
 */
#include "game/WheelWindow.h"

#include <cmath>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/CoinsSystem.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "net/CGData.h"
#include "net/GameNetWorkManager.h"

namespace ui = vumo::uiframework;
using GameBrisko::Game::Common::GameplayConstants;
using vumo::cashRedPacket::CGBase;

namespace {

constexpr float kFirstStep = 0.3f;
constexpr float kFirstStepChange = 0.05f;

void Tips(const std::string& text) {
    vumo::cashRedPacket::RedPacketGlobalConfig::ShowTips(text);
}

}  // namespace

void WheelData::Reflect(engine::FieldVisitor& v) {
    v.Field("rewardIcon", rewardIcon);
    v.Field("rewardDesc", rewardDesc);
    v.Field("Selection", Selection);
}

std::optional<WheelWindow::Outcome> WheelWindow::OutcomeOf(int areaID) {
    // Areas count from 1; anything below is no result at all.
    if (areaID < 1) return std::nullopt;
    // Areas past the ring fall on the last segment. Area 2 gives stop 1 and prize 1; area 3 gives
    // stop 2 but prize 7; area 12 is cut to index 7.
    int a = std::min(areaID - 1, kSegments - 1);
    // The "5元" and "20元" segments are never paid as such: two hints instead.
    return Outcome{a, a == 0 || a == 2 ? 7 : a};
}

void WheelWindow::OnInit() {
    WheelWindowCtrl* c = ctrl();
    ui::OnClick(c->spinBtn, [this] { RequestWheel(); });
    ui::OnClick(c->closeBtn, [this] { OnClose(); });

    // Children without a WheelData are skipped, so an index here counts segments, not children.
    // The labels, reward and realIndex use that same index.
    wheelDatas.clear();
    if (engine::GameObject* ring = c->Wheel.Get())
        for (int i = 0; i < ring->childCount(); ++i)
            if (auto* segment = ring->GetChild(i)->GetComponent<WheelData>())
                wheelDatas.emplace_back(segment);
    const std::string cash = "{0}元";
    // Positions match the prize numbers in GetReward: 3, 4 and 5 pay 10, 15 and 30 gold, 6 and 7
    // pay one and two hints. Change both together.
    const std::string labels[kSegments] = {engine::Format(cash, 5),
                                           engine::Format(cash, 0.5),
                                           engine::Format(cash, 20),
                                           "10",
                                           "15",
                                           "30",
                                           engine::Str("<size=40>提示x", 1, "</size>"),
                                           engine::Str("<size=40>提示x", 2, "</size>")};
    const std::string* icons[kSegments] = {
        &c->redEnvolpeSprite, &c->redEnvolpeSprite, &c->redEnvolpeSprite, &c->goldSprite,
        &c->moneySprite,      &c->moneysSprite,     &c->bombSprite,       &c->bombSprite};
    for (size_t i = 0; i < wheelDatas.size() && i < size_t(kSegments); ++i) {
        WheelData* segment = wheelDatas[i].Get();
        ui::SetText(segment->rewardDesc, labels[i]);
        if (engine::Image* icon = segment->rewardIcon.Get(); icon && !icons[i]->empty())
            icon->sprite = *icons[i];
        ui::SetActive(segment->Selection, false);
    }
}

void WheelWindow::OnShow() {
    if (NativeShown()) GameplayCalls::HideNative();
    GameplayCalls::ShowBanner(false);
    lastResult = -1;
    isStart = false;
    isRequest = false;
    ResetSpin();
}

void WheelWindow::OnHide() {
    ctrl()->StopRoutine(steps_);
    ctrl()->StopRoutine(speed_);
    // OnShow turned the banner off in both cases; what comes back is the native ad or the banner,
    // not both.
    if (NativeShown()) {
        GameplayCalls::ShowNative(nullptr, "");
    } else {
        GameplayCalls::ShowBanner(true);
    }
}

// Stops the routines before resetting the values they write. lastResult and index are left alone:
// a pending prize survives, and after a finished spin the next one starts one segment past the
// stop.
void WheelWindow::ResetSpin() {
    ctrl()->StopRoutine(steps_);
    ctrl()->StopRoutine(speed_);
    isReward = false;
    wheeltime = kFirstStep;
    wheeltimeInc = kFirstStepChange;
    wait = kFirstStep;
    for (auto& segment : wheelDatas)
        if (WheelData* s = segment.Get()) {
            if (engine::Image* selection = s->Selection.Get()) {
                // The blink is ended before alpha is restored, or it could go on fading the
                // colour.
                engine::Tweens::Kill(selection, true);
                selection->color.a = 1;
            }
            ui::SetActive(s->Selection, false);
        }
}

void WheelWindow::RequestWheel() {
    if (isRequest || isStart) return;
    // Set before sending, so a second press is refused until the reply or the failure callback
    // clears it.
    isRequest = true;
    GameNet::CGData_Turntable_Trigger_v2 request;
    request.userType = CGBase::UserStrategy();
    // The callbacks may run after the window is gone; the handle then tests false.
    engine::Handle<WheelWindow> self(this);
    GameNet::GameNetWorkManager::SendMessage(request, [self] {
        if (self) self->isRequest = false;
        Tips("网络异常请重试!");
    }).OnReply([self](GameNet::GCData_Turntable_Trigger_v2& reply) {
        if (self) self->OnReply(reply);
    });
}

void WheelWindow::OnReply(const GameNet::GCData_Turntable_Trigger_v2& reply) {
    isRequest = false;
    gcTurnTable = reply;
    // The cash total reaches a strategy-"A" player through the envelope, when it is a sum.
    if (CGBase::UserStrategy() == "A" && std::isfinite(reply.sumCash) && reply.sumCash >= 0)
        if (auto* envelope = vumo::cashRedPacket::RedEnvelopeManager::Instance())
            envelope->SetPlayerMoney(float(reply.sumCash), false);
    std::optional<Outcome> outcome = OutcomeOf(reply.areaID);
    if (!outcome) return;
    // A prize still due from an earlier spin is paid before the next one starts.
    if (lastResult != -1) GetReward();
    ResetSpin();
    reward = outcome->stop;
    lastResult = outcome->prize;
    // Must be true before Steps runs, which ends after one step when it finds this false.
    isStart = true;
    // The routines run on the controller, which lives as long as this window.
    steps_ = ctrl()->StartRoutine(Steps(), "WheelWindow.Steps");
    speed_ = ctrl()->StartRoutine(Speed(), "WheelWindow.Speed");
}

void WheelWindow::SetHighlight(int segment, bool on) {
    if (segment < 0 || size_t(segment) >= wheelDatas.size()) return;
    if (WheelData* s = wheelDatas[size_t(segment)].Get()) ui::SetActive(s->Selection, on);
}

engine::Routine WheelWindow::Steps() {
    const int count = std::max<int>(1, int(wheelDatas.size()));
    while (true) {
        realIndex = index % count;
        SetHighlight(realIndex, true);
        ++index;
        // The delay can shrink to zero or below at top speed; the highlight then moves once a
        // frame.
        if (wait <= 0)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitSeconds{wait};
        // Tested after the wait, while the segment is still lit, so the highlight stays on when
        // the wheel stops. With isStart cleared, a new request is possible during the blink;
        // OnReply then pays this prize before ResetSpin stops this routine.
        if (isReward && realIndex == reward) {
            isStart = false;
            isReward = false;
            wheeltime = kFirstStep;
            if (realIndex < int(wheelDatas.size()))
                if (WheelData* s = wheelDatas[size_t(realIndex)].Get())
                    if (engine::Image* selection = s->Selection.Get())
                        engine::DoFade(*selection, 0, 0.1f).SetLoops(4, engine::LoopType::Yoyo);
            // Four fades of 0.1 s take 0.4 s, so the blink is over before the prize is paid.
            co_await engine::WaitSeconds{0.8f};
            GetReward();
            co_return;
        }
        wheeltime += wheeltimeInc;
        wait = wheeltime;
        SetHighlight(realIndex, false);
        if (!isStart) co_return;
    }
}

// Gives the spin its shape: delays shrink for two seconds, then grow for two. Under the first
// value they run 0.3, 0.28, 0.26. Steps may stop only after that, so a full spin takes at least
// four seconds.
engine::Routine WheelWindow::Speed() {
    wheeltimeInc = -0.02f;
    co_await engine::WaitSeconds{1};
    wheeltimeInc = -0.03f;
    co_await engine::WaitSeconds{1};
    wheeltimeInc = 0.02f;
    co_await engine::WaitSeconds{1};
    wheeltimeInc = 0.03f;
    co_await engine::WaitSeconds{1};
    isReward = true;
}

void WheelWindow::GetReward() {
    // Taken and cleared before paying, so a second call finds -1 and falls to default.
    const int prize = lastResult;
    lastResult = -1;
    switch (prize) {
        case 0:
        case 1:
        case 2:
            Tips("恭喜你获得 0.5元现金红包");
            break;
        case 3:
        case 4:
        case 5: {
            const int gold = prize == 3 ? 10 : prize == 4 ? 15 : 30;
            if (CoinsSystem* coins = CoinsSystem::Find()) coins->BuyCoins(gold);
            Tips(engine::Str("恭喜你获得 金币x", gold));
            break;
        }
        case 6:
        case 7: {
            const int hints = prize == 6 ? 1 : 2;
            engine::PlayerPrefs::SetInt(
                GameplayConstants::TipsKey,
                engine::PlayerPrefs::GetInt(GameplayConstants::TipsKey) + hints);
            Tips(engine::Str("恭喜你获得 提示道具x", hints));
            break;
        }
        default:
            break;
    }
}

void WheelWindow::OnClose() {
    // A spin or its blink still running: its prize now, and only now.
    if (lastResult != -1) GetReward();
    isStart = false;
    ResetSpin();
    UIManager::Hide(*this);
}

// ---- The main screen's button ----

void WheelButton::Reflect(engine::FieldVisitor& v) {
    v.Field("redTips", redTips);
    v.Field("NativeState", NativeState);
}

void WheelButton::Awake() {
    ui::OnClick(gameObject().GetComponent<engine::Button>(), this, &WheelButton::OpenWheelPopup);
}

void WheelButton::OpenWheelPopup() {
    // The same record serves each press, so the flag is refreshed before the window is shown.
    WindowData->nativeState = NativeState;
    if (UIManager* windows = UIManager::Instance())
        windows->ShowWindow(WindowType::WheelWindow, WindowData);
}
