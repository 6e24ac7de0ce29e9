/*
 * Runs a lottery on a ring of cells for two kinds of draw, chosen by type(): 1 is the cash draw, 2
 * the turntable. A click sends the request, the reply names the winning cell, and SpinStep moves
 * the light there over several frames. GetReward then grants the prize, opens the reward window
 * and closes this one. If the window is gone before the reply comes, the reply handler grants the
 * prize directly. isRequest and isStart cover the two waiting phases and keep a second draw from
 * starting.
 */
#include "cashRedPacket/ui/Red2ChanceLotteryWindow.h"

#include <cmath>

#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/Red2OtherRewardWindow.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using session::Manager;
using session::Track;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

namespace {

// What a cash draw grants the account once its light has stopped (or at once when the window
// went before the reply came): the money or the withdrawal chance, and the chance's timers.
void ApplyCashDrawGrant(const GCCashDraw& reply) {
    GCNewLogin* login = Login();
    if (!login) return;
    // Type 1 pays money. Otherwise the chance is stored before InitCashChanceData is called, since
    // that call is passed no data of its own.
    if (reply.bonusType == 1) {
        login->SetCurrentMoney(reply.currentMoney, true);
    } else if (reply.cashChanceData) {
        login->cashChanceData = reply.cashChanceData;
        if (GlobalRedPacketManager* manager = Manager()) manager->InitCashChanceData();
    } else {
        engine::Log::Error("Red2ChanceLotteryWindow: a withdrawal chance without its data");
    }
    login->surplusCashDrawTime = reply.surplusCashDrawTime;
    if (GlobalRedPacketManager* manager = Manager()) manager->InitCashLotteryData();
}

// The balance is set from the reply for each bonus type, so it needs no test of bonusType.
void ApplyTurnTableGrant(const GCRed4TurnTable& reply) {
    if (GCNewLogin* login = Login()) login->SetCurrentMoney(reply.currentMoney, true);
}

std::string CashLine(double amount) {
    return engine::Format("<size=60><b>获得现金奖励{0:F2}元</b></size>", amount);
}

}  // namespace

void Red2ChanceLotteryWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("backBtn", backBtn);
    v.Field("startBtn", startBtn);
    v.Field("tipsText", tipsText);
    v.Field("haveLight", haveLight);
    v.Field("noLight", noLight);
    v.Field("lightList", lightList);
    v.Field("lotteryList", lotteryList);
}

void Red2ChanceLotteryWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red2ChanceLotteryWindowCtrl* c = ctrl();
    OnClick(c->backBtn, this, &Red2ChanceLotteryWindow::CloseWindow);
    OnClick(c->startBtn, this, &Red2ChanceLotteryWindow::OnTurnWheelHandle);
    // A cell's position in this list is also its prize id and its place on the ring, so the order
    // in which the children are found matters.
    chanceLotteryItems.clear();
    if (engine::GameObject* ring = c->lotteryList.Get())
        for (Red2ChanceLotteryItem* item :
             ring->GetComponentsInChildren<Red2ChanceLotteryItem>(true))
            chanceLotteryItems.emplace_back(item);
    lightEffect.haveLight = c->haveLight;
    lightEffect.noLight = c->noLight;
    lightEffect.Collect(c->lightList.Get());
    c->StartRoutine(Red2LotteryLamps::Blink(engine::Handle<Red2ChanceLotteryWindow>(this),
                                            &Red2ChanceLotteryWindow::lightEffect),
                    "Red2ChanceLotteryWindow.Lamps");
    engine::Handle<Red2ChanceLotteryWindow> self(this);
    // The step is called through a handle on each update and returns at once unless a spin is
    // running.
    c->AddUpdateAction([self] {
        if (Red2ChanceLotteryWindow* window = self.Get()) window->SpinStep();
    });
}

void Red2ChanceLotteryWindow::RefreshData() {
    RefreshWheel();
}

// Relies on the cells that OnLoadSuccess collected. Type 1 alone has a time limit to show, so for
// the other kinds the countdown is not subscribed and the parent of the tips text is hidden.
void Red2ChanceLotteryWindow::OnCreated() {
    Red2ChanceLotteryWindowCtrl* c = ctrl();
    const int kind = type();
    if (kind == 1) {
        countChange_ = GlobalRedPacketManager::countEvent.Subscribe(
            this, &Red2ChanceLotteryWindow::RefreshTimeTips);
        // The running chance's time shows at once, not only from the next tick on.
        if (GlobalRedPacketManager* manager = Manager(); manager && manager->cashLotteryData) {
            // Works on a copy, so the type can be set to the one RefreshTimeTips accepts without
            // changing the manager's data.
            CountData now = *manager->cashLotteryData;
            now.countType = CountType::CashLottery;
            RefreshTimeTips(now);
        }
    }
    if (engine::Text* tips = c->tipsText.Get())
        if (engine::RectTransform* parent = tips->transform().parent())
            parent->gameObject().SetActive(kind == 1);
    // The ring is the run of cells from the first that the page fills.
    cellCount_ = 0;
    for (size_t i = 0; i < chanceLotteryItems.size(); ++i) {
        Red2ChanceLotteryItem* item = chanceLotteryItems[i].Get();
        if (!item) continue;
        bool bound = item->Init(int(i), kind);
        // Counts a cell only while no gap has come before it. If cells 0, 1 and 3 were bound, the
        // count would stop at 2, because 2 no longer equals the index 3; the light would then run
        // over cells 0 and 1.
        if (bound && cellCount_ == i) ++cellCount_;
        item->gameObject().SetActive(bound);
        item->SetChose(false);
    }
    if (cellCount_ < chanceLotteryItems.size())
        engine::Log::Warning(engine::Str("Red2ChanceLotteryWindow: ", cellCount_, " of ",
                                         chanceLotteryItems.size(), " cells have a prize"));
}

void Red2ChanceLotteryWindow::OnClose() {
    WindowBase::OnClose();
    Track("ChanceLotteryClose");
    // Drops the countdown subscription, so later ticks no longer reach the closed window.
    countChange_ = {};
}

void Red2ChanceLotteryWindow::RefreshTimeTips(const CountData& countData) {
    // The event carries countdowns of several types, and the others must not overwrite this text.
    if (countData.countType != CountType::CashLottery || !ctrl()) return;
    GlobalRedPacketManager* manager = Manager();
    const std::string& left = manager && manager->cashLotteryData
                                  ? manager->cashLotteryData->countStr
                                  : countData.countStr;
    SetText(ctrl()->tipsText,
            "每次提现机会，均可随机抽取一次提现金额本次提现机会即将失效，剩余 " + left);
}

void Red2ChanceLotteryWindow::OnTurnWheelHandle() {
    // isRequest holds from the click to the reply, isStart from the reply until the light stops.
    // Together they allow one draw at a time.
    if (isRequest || isStart) return;
    Track("ChanceLotteryPlayBtnClick");
    // StartSpin and the ring need at least one cell: with none, the upper bound of the clamp there
    // would be -1.
    if (cellCount_ == 0) {
        engine::Log::Error("Red2ChanceLotteryWindow: no prizes to draw from");
        return;
    }
    isRequest = true;
    RequestWheel();
}

// The callbacks hold a handle because the window may close while the request is under way. An
// error just frees the button for another try.
void Red2ChanceLotteryWindow::RequestWheel() {
    engine::Handle<Red2ChanceLotteryWindow> self(this);
    auto release = [self] {
        if (Red2ChanceLotteryWindow* window = self.Get()) window->isRequest = false;
    };
    switch (type()) {
        case 1:
            std::make_shared<CGCashDraw>()
                ->SendMessage(5000)
                .OnReply([self](GCCashDraw& reply) {
                    // An open window delays the grant until its light has stopped. The lines below
                    // serve a closed one, where there is no spin to wait for.
                    if (Red2ChanceLotteryWindow* window = self.Get()) {
                        window->StartWheel(reply);
                        return;
                    }
                    if (!reply.result) return;
                    if (GCNewLogin* login = Login())
                        login->totalCashDrawCount = reply.totalCashDrawCount;
                    ApplyCashDrawGrant(reply);
                    // Sent last, so that listeners find the new count and the grant already in the
                    // login data.
                    GlobalRedPacketManager::GamePassCountChangeEvent.BroadCastEvent();
                })
                .OnError(release);
            break;
        case 2:
            std::make_shared<CGRed4TurnTable>()
                ->SendMessage(5000)
                .OnReply([self](GCRed4TurnTable& reply) {
                    if (Red2ChanceLotteryWindow* window = self.Get()) {
                        window->StartWheel2(reply);
                        return;
                    }
                    if (!reply.result) return;
                    if (GCNewLogin* login = Login())
                        login->canUseTenSignTurntable = reply.canUseTenSignTurntable;
                    ApplyTurnTableGrant(reply);
                })
                .OnError(release);
            break;
        default:
            // Nothing was sent, so no reply would ever clear the flag and the button would stay
            // locked.
            isRequest = false;
            break;
    }
}

// Plans the light's path from the last winning cell to the new one with kLaps full rounds added.
// With 8 cells and cell 5 drawn, endId is 5 + 8 * kLaps, and its remainder by 8 is 5 again. A cell
// outside the ring is logged and moved to the nearest end.
void Red2ChanceLotteryWindow::StartSpin(int drawnCell) {
    const int cells = int(cellCount_);
    if (drawnCell < 0 || drawnCell >= cells) {
        engine::Log::Warning(
            engine::Str("Red2ChanceLotteryWindow: cell ", drawnCell, " of ", cells));
        drawnCell = std::clamp(drawnCell, 0, cells - 1);
    }
    // The old result has to be taken as the start before the new one overwrites it.
    startId = lastResult;
    lastResult = drawnCell;
    isStart = true;
    rotateTimer = 0;
    endId = lastResult + kLaps * cells;
}

void Red2ChanceLotteryWindow::StartWheel(const GCCashDraw& reply) {
    // The copy is kept for GetReward, which runs many frames after this reply has been handled.
    _gcCashDraw = std::make_shared<GCCashDraw>(reply);
    // Cleared before the result is tested, so a refused draw leaves the button usable.
    isRequest = false;
    if (!reply.result) return;
    if (GCNewLogin* login = Login()) login->totalCashDrawCount = reply.totalCashDrawCount;
    StartSpin(reply.areaId);
    // Listeners see the new draw count here, but not yet the prize, which waits for GetReward.
    GlobalRedPacketManager::GamePassCountChangeEvent.BroadCastEvent();
}

void Red2ChanceLotteryWindow::StartWheel2(const GCRed4TurnTable& reply) {
    _gcRed4TurnTable = std::make_shared<GCRed4TurnTable>(reply);
    isRequest = false;
    if (!reply.result) return;
    if (GCNewLogin* login = Login()) login->canUseTenSignTurntable = reply.canUseTenSignTurntable;
    // The sign window is refreshed after the flag is stored and only if it is open.
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        if (vumo::uiframework::WindowBase* sign = windows->GetUI("Red4SignWindow"))
            sign->RefreshData();
    StartSpin(reply.areaID);
}

void Red2ChanceLotteryWindow::SpinStep() {
    if (!isStart) return;
    rotateTimer += engine::Time::deltaTime();
    if (rotateTimer <= kSpinSeconds) {
        float s = Red2LotteryLamps::Smootherstep(rotateTimer / kSpinSeconds);
        currId = float(startId) + float(endId - startId) * s;
        RefreshWheel();
        return;
    }
    rotateTimer = kSpinSeconds;
    isStart = false;
    // Set to the exact end, so the light stops on the drawn cell whatever the last eased value
    // was. The timer stays above 0, which keeps that cell lit.
    currId = float(endId);
    RefreshWheel();
    GetReward();
}

void Red2ChanceLotteryWindow::RefreshWheel() {
    const size_t cells = cellCount_;
    // The position counts on over several laps: 13.7 on a ring of 8 cells is floored to 13 and
    // lights cell 5. An empty ring skips the remainder, which would divide by zero.
    const size_t lit = cells ? size_t(std::floor(currId)) % cells : 0;
    for (size_t i = 0; i < chanceLotteryItems.size(); ++i)
        if (Red2ChanceLotteryItem* item = chanceLotteryItems[i].Get())
            item->SetChose(cells && (isStart || rotateTimer > 0) && i == lit);
}

// Builds the texts from the kept reply, grants the prize and only then opens the reward window.
// Without a reply of the current type it returns and leaves this window open.
void Red2ChanceLotteryWindow::GetReward() {
    std::string content, confirm = "确认";
    std::function<void()> action;
    if (type() == 2 && _gcRed4TurnTable) {
        const GCRed4TurnTable& r = *_gcRed4TurnTable;
        const NewCash1Template* tier = GCInitModel::isLoadSuccess()
                                           ? GCInitModel::gcInitModel().GetDTenSignCashTemplate()
                                           : nullptr;
        // A bonus other than type 1 needs the ten-day tier for its amount. With the tier,
        // confirming sends the cash request; otherwise no action is passed on.
        if (r.bonusType == 1 || !tier) {
            if (r.bonusType != 1)
                engine::Log::Error("Red2ChanceLotteryWindow: no ten-day cash tier");
            content = CashLine(r.bonusNum);
        } else {
            content = engine::Str("<size=60><b>获得", tier->cashAmount, "元的现金奖励!</b></size>");
            action = [] { CGWechatCash::SendGetDTenSignCash(); };
        }
        ApplyTurnTableGrant(r);
    } else if (type() == 1 && _gcCashDraw) {
        const GCCashDraw& r = *_gcCashDraw;
        const GCNewLogin* login = Login();
        // The opening tag is joined on outside Format, so only the configured text and its closing
        // tag are read as a format string. Without login data the number shown is 0.
        std::string second =
            "\n<color=#A3590B>" + engine::Format(RedPacketGlobalConfig::CashChanceTips + "</color>",
                                                 login ? login->needPassForExchangeCash : 0);
        if (r.bonusType == 1 || !r.cashChanceData) {
            content = CashLine(r.bonusNum) + second;
            confirm = RedPacketGlobalConfig::GetCashLotteryRewardBtnTips;
        } else {
            content = engine::Format("<size=60><b>获得{0:F2}元的提现机会!</b></size>",
                                     r.cashChanceData->count) +
                      second;
            confirm = "去提现";
        }
        ApplyCashDrawGrant(r);
    } else {
        return;
    }
    vumo::uiframework::Windows::Open(
        "Red2OtherRewardWindow",
        Red2OtherRewardWindowParameterBase{.contentDesc = std::move(content),
                                           .confirmDesc = std::move(confirm),
                                           .confirmAction = std::move(action)});
    // Closes directly, as isStart is already false and the grant has been made.
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2ChanceLotteryWindow>();
}

void Red2ChanceLotteryWindow::CloseWindow() {
    // Closing in mid-spin would stop SpinStep before GetReward and lose the grant on this client.
    // Closing during the request is allowed, since the reply handler then makes the grant itself.
    if (isStart) return;
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2ChanceLotteryWindow>();
}

}  // namespace vumo::cashRedPacket
