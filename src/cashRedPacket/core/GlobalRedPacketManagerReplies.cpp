// The run-time half of the manager around a level pass: sending the pass, applying its reply to
// the login record, the strategy's reward window, the server-driven ad when that window
// closes, the strategy-"D" follow-up windows, and handing a buffered server message on.
#include <stdexcept>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/Windows.h"
#include "platform/Red2AndroidUtils.h"

namespace vumo::cashRedPacket {
namespace {

// Holds the local time, as text, of the last automatic opening of the welfare window;
// DelayedGamePassWindows reads and writes it.
constexpr std::string_view kLastAutoFuliKey = "lastAutoOpenFuliWindowTime";
// 24 x 60 x 60 x 1000 milliseconds.
constexpr int64_t kDayMs = 86'400'000;

// Has a side effect: when it returns true, HandleFangChenMi has already been called, so callers
// just return. With no GCRegister instance, nothing is blocked.
bool IndulgeBlocked() {
    if (!GCRegister::Instance || !GCRegister::Instance->indulgeState) return false;
    RedPacketGlobalConfig::HandleFangChenMi();
    return true;
}

// A reward of zero or less opens no window. Type 1 is shown as whole coins with the fraction cut
// off, so 12.9 reads 12; other types get two decimals, so 0.5 reads 0.50.
void OnDoubleReward(GCDoubleReward& reply) {
    double amount = reply.GetRewardNum();
    if (amount <= 0) return;
    uiframework::Windows::Open(
        "Red2GetADRewardWindow",
        Red2GetADRewardWindowParameter{
            .bounusType = reply.bonusType,
            .contentDesc =
                reply.bonusType == 1
                    ? engine::Format("获得奖励 +{0}金币", int64_t(amount))
                    : engine::Format("获得奖励 +{0}", engine::Format("{0:F2}", amount) + "元")});
}

}  // namespace

// A blocked call returns before the request exists, so neither msgFailAction nor next runs.
void GlobalRedPacketManager::SendGamePass(int maxPassId, int playerLevel,
                                          std::function<void()> msgFailAction,
                                          std::function<void()> next) {
    if (IndulgeBlocked()) return;
    auto pass = std::make_shared<CGGamePass>(maxPassId, playerLevel);
    // Shared by the error and reply callbacks, and later by the parked continuation, so whichever
    // gets there first empties it for the others.
    auto once = std::make_shared<std::function<void()>>(std::move(next));
    pass->OnError([fail = std::move(msgFailAction), once] {
        if (fail) fail();
        RunOnce(*once);
    });
    // The handle is tested because the manager may be gone when the reply arrives; then the reply
    // is not applied and next does not run.
    pass->OnReply([self = engine::Handle<GlobalRedPacketManager>(this), once](GCGamePass& reply) {
        if (self) self->FinishGamePass(reply, once, {});
    });
    pass->SendMessage(5000);
}

// The function is moved out and the slot cleared before the call, so a nested call through the
// same slot finds it empty. The explicit nullptr matters: a moved-from std::function is not
// guaranteed to be empty.
void GlobalRedPacketManager::RunOnce(std::function<void()>& next) {
    if (!next) return;
    auto run = std::move(next);
    next = nullptr;
    run();
}

// With a window to follow, next is parked until RunGamePassNext; without one it runs here, after
// onReceive.
void GlobalRedPacketManager::FinishGamePass(GCBase& reply,
                                            const std::shared_ptr<std::function<void()>>& next,
                                            const std::function<void()>& onReceive) {
    // Closing an older reward window runs that pass's own `next` first.
    const bool windowFollows = ReceiveGamePassGuarded(reply);
    // Parked before onReceive runs, so a window closed from inside that callback already finds it.
    // The lambda shares ownership of next, which therefore outlives the request.
    if (windowFollows && *next) pendingGamePassNext_ = [next] { RunOnce(*next); };
    if (onReceive) onReceive();
    if (!windowFollows) RunOnce(*next);
}

// Returns false when nothing is parked. The member is emptied before the call, so a continuation
// parked by next() itself is not wiped afterwards.
bool GlobalRedPacketManager::RunGamePassNext() {
    if (!pendingGamePassNext_) return false;
    auto next = std::move(pendingGamePassNext_);
    pendingGamePassNext_ = nullptr;
    next();
    return true;
}

void GlobalRedPacketManager::SendDUserLuckGamePass(int maxPassId, int playerLevel,
                                                   std::function<void()> closeAction,
                                                   std::function<void()> msgFailAction) {
    if (IndulgeBlocked()) return;
    // If the window opens, the pass is left to it and nothing is sent here; if Open returns false,
    // control falls through to an ordinary SendGamePass. That is why msgFailAction is copied into
    // the parameters and moved only at the end.
    if (CGBase::UserStrategy() == GCRegister::D_USER &&
        RedPacketGlobalConfig::redPacketConfig().red4_OpenLuckRed) {
        if (uiframework::Windows::Open("Red4LuckPacketWindow",
                                       Red4LuckPacketParams{.maxPassId = maxPassId,
                                                            .playerLevel = playerLevel,
                                                            .closeAction = closeAction,
                                                            .msgFailAction = msgFailAction}))
            return;
    }
    SendGamePass(maxPassId, playerLevel, std::move(msgFailAction));
}

// False after a fault makes FinishGamePass take the path without a window and run next at once.
// Whatever was written to the login record before the throw stays.
bool GlobalRedPacketManager::ReceiveGamePassGuarded(GCBase& reply) {
    // The quiz's own handling follows; a fault in the reward part must not hold the game up.
    try {
        return ReceiveGamePass(reply);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("捕获到消息错误,类型为:", FullTypeNameOf<GCGamePass>()));
        engine::Log::Error(e.what());
    }
    return false;
}

// Returns true when a window was opened that will tell the game to go on, which FinishGamePass
// uses to decide whether next must wait. Result 2 and the indulge state leave before anything is
// applied to the record.
bool GlobalRedPacketManager::ReceiveGamePass(GCBase& base) {
    auto* reply = dynamic_cast<GCGamePass*>(&base);
    if (!reply) throw std::runtime_error("reply of an unexpected type");
    if (reply->result == 2) return false;
    if (reply->indulgeState) {
        RedPacketGlobalConfig::HandleFangChenMi();
        return false;
    }
    // Must come first: it sets a fresh closeAction and updates the record whose draw time and pass
    // count are tested below.
    RefreshGameInfo(*reply);

    const std::string strategy = CGBase::UserStrategy();
    // Strategy "A" keeps no login record here; only the reward window applies to it.
    if (GCNewLogin* login = gcNewLogin.get()) {
        // Remaining draws take precedence; the list of cashable amounts is looked at only when
        // there are none. Both states move from 0 to 1 only, so a value of 2 is not reset here.
        if (login->surplusCashDrawTime > 0) {
            InitCashLotteryData();
            if (haveExchangeCashState == 0) haveExchangeCashState = 1;
        } else if (!canCashList.empty() && haveCanCashListState == 0) {
            haveCanCashListState = 1;
        }
    }
    // State 1 means the guide is still due; ShowGuideCashTipsWindow sets it to 2, which keeps this
    // branch from adding it again.
    if (haveCanCashListState == 1 &&
        ((strategy == GCRegister::NEW_USER && reply->totalCashDrawCount == 1) ||
         strategy == GCRegister::D_USER)) {
        // Wraps the action set by RefreshGameInfo: the ad and follow-up checks run first, then the
        // guide. The old action is moved into the capture before the assignment, so the lambda
        // does not call itself.
        closeAction = [first = std::move(closeAction)] {
            if (first) first();
            // Looked up again when the window closes, as the manager may no longer exist by then.
            if (GlobalRedPacketManager* manager = Instance()) manager->ShowGuideCashTipsWindow();
        };
    }
    RedPacketGlobalConfig::OnGamePassOpen(reply->result != 0);

    const double reward = reply->GetRewardNum();
    bool clickFollows = false;
    // The count already includes this pass, so 1 means the first one. If it carries no reward, no
    // window opens and the function returns false.
    if (strategy == GCRegister::NEW_USER && gcNewLogin && gcNewLogin->totalPassCount == 1) {
        if (reward > 0) {
            // Without a close action its button tells the game to go on.
            clickFollows = uiframework::Windows::Open(
                "Red2FirstRewardWindow",
                Red2TipsWindowParameterBase{
                    .desc = engine::Str(
                        "<size=50>获得现金奖励<color=#E9FC44>", reward, "</color>元</size>\n\n",
                        engine::Format(RedPacketGlobalConfig::CashChanceTips,
                                       engine::Str("<color=#E9FC44>",
                                                   reply->needPassForExchangeCash, "</color>"))),
                    .btnDesc = RedPacketGlobalConfig::FirstGetRewardTips});
        }
    } else {
        for (const char* window :
             {"Red2GetCashRewardWindow", "Red3GetRedPacketRewardWindow", "Red4GetCashRewardWindow"})
            uiframework::Windows::Close(window);
        // For NEW_USER the result decides, so a nonzero result with an amount of 0 still opens the
        // window; for the other strategies the amount decides.
        bool noWindow = strategy == GCRegister::NEW_USER ? reply->result == 0 : reward <= 0;
        if (noWindow) {
            GamePassCountChangeEvent.BroadCastEvent();
            return false;
        }
        // closeAction is passed as a copy, so the member stays set.
        bool opened = ShowGetRedPacketReward(reward, reply->bonusType, DoubleRewardType::GamePass,
                                             reply->nextMultipleRed, closeAction, false);
        // The strategy-"C" reward window does not tell the game when it closes.
        clickFollows = opened && strategy != GCRegister::C_USER;
    }
    GamePassCountChangeEvent.BroadCastEvent();
    return clickFollows;
}

// Without a login record only closeAction is set; the rest is skipped.
void GlobalRedPacketManager::RefreshGameInfo(const GCGamePass& reply) {
    // Copied out as a plain number because the lambda runs when the window closes, when the reply
    // may already be gone.
    const int hadAdShow = reply.hadAdShow;
    closeAction = [hadAdShow] {
        if (GlobalRedPacketManager* manager = Instance()) {
            manager->ShowAD(hadAdShow);
            manager->CheckGamePassOpenWindow();
        }
    };
    GCNewLogin* login = gcNewLogin.get();
    if (!login) return;
    const std::string strategy = CGBase::UserStrategy();
    if (HookTrue(hooks.is88PlaneOpen)) {
        login->singleADrawRemainTime = reply.singleADrawRemainTime;
        // Only the remaining time comes from the reply; the surplus count is passed to its setter
        // with the value it already has.
        login->SetSingleASurplusCount(login->singleASurplusCount);
        InitRed388CountData();
    }
    if (RedPacketGlobalConfig::Red3100WindowIsOpen()) {
        login->singleBDrawRemainTime = reply.singleBDrawRemainTime;
        login->SetSingleBSurplusCount(login->singleBSurplusCount);
        InitRed3100CountData();
    }
    login->SetHadBubbleRed(reply.hadBubbleRed);
    login->SetHadBubbleBox(reply.hadBoxRed);
    login->SetRedPoint(reply.redPoint);
    login->todayPassCount = reply.todayPassCount;
    login->hadClock = reply.hadClock;
    login->clockedCashIdList = reply.clockedCashIdList;
    login->SetTotalPassCount(reply.totalPassCount);
    login->cumulateClock = reply.cumulateClock;
    // Other strategies keep their earlier draw time, which ReceiveGamePass then tests.
    if (strategy == GCRegister::NEW_USER) login->surplusCashDrawTime = reply.surplusCashDrawTime;
    login->needPassForExchangeCash = reply.needPassForExchangeCash;
    login->SetCurrentMoney(reply.currentMoney, strategy == GCRegister::NEW_USER);
    // The reply's gold total is used only for a gold bonus, type 1; otherwise the kept gold stays
    // as it is.
    if (reply.bonusType == 1) login->SetCurrentGold(reply.currentGold, false);
    login->totalCashDrawCount = reply.totalCashDrawCount;
    // Called last, when the balance, clock and pass fields already hold the new values.
    RefreshCanCashList();
}

// The strategy picks the window, and the result tells whether it opened. extraMoney and
// isShowNative reach only the strategy-"C" window. The closeAction parameter hides the member of
// the same name.
bool GlobalRedPacketManager::ShowGetRedPacketReward(double money, int bonusType,
                                                    DoubleRewardType type, double extraMoney,
                                                    std::function<void()> closeAction,
                                                    bool isShowNative) {
    using uiframework::Windows::Open;
    const std::string strategy = CGBase::UserStrategy();
    if (strategy == GCRegister::C_USER)
        return Open("Red3GetRedPacketRewardWindow",
                    Red3GetRedPacketRewardParams{.money = money,
                                                 .bonusType = bonusType,
                                                 .extraMoney = extraMoney,
                                                 .isShowNative = isShowNative,
                                                 .RewardType = type,
                                                 .closeAction = std::move(closeAction)});
    Red2GetCashRewardParams params{.money = money,
                                   .bonusType = bonusType,
                                   .RewardType = type,
                                   .closeAction = std::move(closeAction)};
    if (strategy == GCRegister::D_USER) {
        // Daily task and achievement rewards use the small window; a level pass gets the large
        // one.
        bool small = type == DoubleRewardType::EveryDayTask || type == DoubleRewardType::Achieve;
        return Open(small ? "Red4SmallGetRewardWindow" : "Red4GetCashRewardWindow",
                    std::move(params));
    }
    return Open("Red2GetCashRewardWindow", std::move(params));
}

// 2 plays an interstitial, 1 a rewarded ad, and other values play nothing. A rewarded ad that is
// not ready is replaced by an interstitial, which brings no double reward request.
void GlobalRedPacketManager::ShowAD(int hadAdShow) {
    if (hadAdShow == 2) {
        engine::Log::Info("服务器播放插屏");
        RedPacketGlobalConfig::ShowInterstitialAD("GamePassServerCtrl", nullptr);
        return;
    }
    if (hadAdShow != 1) return;
    engine::Log::Info("服务器播放激励");
    bool ready = false;
    // The hook, when set, overrides the ad manager. With neither present, ready stays false and
    // the interstitial is used.
    if (hooks.canShowRewardAd) {
        ready = hooks.canShowRewardAd();
    } else if (auto* ads = VumoGames::ad::AdManager::Instance()) {
        ready = ads->canShowRewardAd(true);
    }
    if (!ready) {
        RedPacketGlobalConfig::ShowInterstitialAD("GamePassServerCtrlInter", nullptr);
        return;
    }
    Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励");
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    // The double reward is requested when the ad closes. The listener captures nothing, so it does
    // not depend on the manager still being there.
    listener->onCloseListener = [](const std::string&, double) {
        std::make_shared<CGDoubleReward>(int(DoubleRewardType::AD))
            ->SendMessage(5000)
            .OnReply(&OnDoubleReward);
    };
    RedPacketGlobalConfig::ShowRewardAD("GamePassServerCtrl", std::move(listener), false);
}

// -1 matches every count; 0 matches only a count of 0 and also keeps the modulo from dividing by
// zero. With 3, the counts 0, 3, 6 and 9 match, but 4 does not.
bool GlobalRedPacketManager::EveryNth(int counter, int every) {
    if (every == -1) return true;
    if (every == 0) return counter == 0;
    return counter % every == 0;
}

void GlobalRedPacketManager::CheckGamePassOpenWindow() {
    if (CGBase::UserStrategy() != GCRegister::D_USER) return;
    StartRoutine(DelayedGamePassWindows(), "GamePassOpenWindow");
}

// Opens at most one window per pass, in fixed order: the Red3 100 window, the welfare window, then
// the task window. Each earlier choice ends the routine.
engine::Routine GlobalRedPacketManager::DelayedGamePassWindows() {
    co_await engine::WaitRealSeconds{0.5f};
    // Checked after the wait, since the record may have gone in that half second.
    if (!gcNewLogin) co_return;
    const RedPacketConfig& config = RedPacketGlobalConfig::redPacketConfig();
    if (!EveryNth(gcNewLogin->todayPassCount, config.red4_GamePassOpenWindowInterval)) co_return;

    if (RedPointCounts::Get(Red2RedPointType::Red3100Plane) > 0 &&
        RedPacketGlobalConfig::Red3100WindowIsOpen() &&
        !RedPacketGlobalConfig::Red3100WindowIsUseOver() &&
        !RedPacketGlobalConfig::Red3100WindowIsOverDue()) {
        uiframework::Windows::Open("Red3Get100Window");
        co_return;
    }
    const int64_t now = engine::NowMillis();
    // Stands for "long ago" when no readable time is stored, so the window counts as due. Half the
    // minimum is used because now minus the full minimum would overflow int64_t.
    int64_t last = std::numeric_limits<int64_t>::min() / 2;
    engine::DateTime stored;
    // The text is in local time, so it is converted back before being compared with now.
    if (engine::ParseDateTime(engine::PlayerPrefs::GetString(kLastAutoFuliKey), stored))
        last = engine::FromLocal(stored);
    // Measures 24 hours, not calendar days: after opening at 20:00, the window is next due at
    // 20:00 the following day.
    if (now - last >= kDayMs && RedPointCounts::Get(Red2RedPointType::Red4FuLi) > 0 &&
        config.red4_isOpenSign) {
        // Kept so the welfare window opens by itself at most once a day.
        engine::PlayerPrefs::SetString(kLastAutoFuliKey,
                                       engine::GeneralDateTime(engine::ToLocal(now)));
        uiframework::Windows::Open("Red4FuLiWindow");
        co_return;
    }
    if (RedPointCounts::Get(Red2RedPointType::AllTask) > 0 && HookTrue(hooks.isTaskIconOpen))
        RedPacketGlobalConfig::OpenTaskWindow();
}

void GlobalRedPacketManager::ShowGuideCashTipsWindow() {
    // Marks the guide as shown, so later passes no longer attach it to their close action.
    haveCanCashListState = 2;
    uiframework::Windows::Open(
        "Red2FirstRewardWindow",
        Red2TipsWindowParameterBase{
            .desc = engine::Str("恭喜你获得新手提现机会\n\n当前余额<color=#E9FC44>",
                                gcNewLogin ? gcNewLogin->GetCurrentMoney() : std::string("0.00"),
                                "</color>"),
            .btnDesc = "立即提现",
            .closeAction = [] { uiframework::Windows::Open("Red2WithdrawWindow"); }});
}

// Compares with a tolerance of 0.001, since a double may miss the exact amount: 10.0004 gives
// index 1. An amount that matches none, such as 20, gives 4.
int GlobalRedPacketManager::CashSpriteIndex(double money) {
    const double amounts[] = {5, 10, 50, 100};
    for (int i = 0; i < 4; ++i)
        if (money > amounts[i] - 0.001 && money < amounts[i] + 0.001) return i;
    return 4;
}

std::shared_ptr<engine::Sprite> GlobalRedPacketManager::GetCashSpriteByMoney(double money) const {
    size_t index = size_t(CashSpriteIndex(money));
    // Index 4 picks a fifth sprite if the list has one; an index past the end gives null, which
    // callers must expect.
    return index < cashSprites.size() ? cashSprites[index] : nullptr;
}

// Handles one message per call. Until isInit is set, messages stay in the buffer.
void GlobalRedPacketManager::DispatchOne() {
    if (!isInit || !RedPacketNetworkManager::HasBufferedMessage()) return;
    std::optional<RedPacketMessage> message = RedPacketNetworkManager::GetBufferedMessage();
    if (!message) return;
    // Held to the end of this step: the request's callbacks live with it.
    std::shared_ptr<CGBase> request = std::move(message->request);
    // Kept as a separate string because message is moved into the reply below, while the handler
    // lookup and the error log still need the type.
    const std::string type = message->Type();
    // Only the type name: reply bodies carry tokens and account data.
    engine::Log::Info(engine::Str("收到服务器消息", type));
    if (message->Payload().find("TIPS") != std::string::npos) {
        engine::Log::Error(engine::Str("服务器提示消息,已丢弃:", type));
        return;
    }
    try {
        // A reply to a request gets its class from that request; a message without one is looked
        // up by its type name, and an unknown name ends in the catch below.
        std::shared_ptr<GCBase> reply = request ? request->CreateReply() : CreateReplyByName(type);
        if (!reply) throw std::runtime_error("no reply class of this name");
        // Parsing has to come before SetMessage, which takes the message and its payload away.
        if (!reply->Parse(message->Payload()))
            throw std::runtime_error("reply is not a JSON object");
        reply->SetMessage(std::move(*message));
        // The request's own callbacks run before the standing handlers; if one throws, the
        // standing handlers are skipped for this message.
        if (request) request->InvokeReply(*reply);
        auto it = messagesEventDic_.find(type);
        if (it == messagesEventDic_.end() || it->second.empty()) return;
        // A copy: a handler may add or remove handlers. One removed meanwhile does not run.
        std::vector<StandingHandler> handlers = it->second;
        for (const StandingHandler& handler : handlers) {
            // Looked up afresh for each handler, because the previous one may have changed the
            // list. The token identifies the registration.
            const std::vector<StandingHandler>& live = messagesEventDic_[type];
            bool registered = std::any_of(live.begin(), live.end(), [&](const StandingHandler& h) {
                return h.token == handler.token;
            });
            if (registered) handler.callBack(*reply);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("捕获到消息错误,类型为:", type));
        engine::Log::Error(e.what());
        // A registration or table reply that cannot be used would leave the login waiting for
        // good: it is asked again as after a network error.
        if (request && request->isLoginMsg) RedPacketGlobalConfig::OnNetworkError(*request);
    }
}

}  // namespace vumo::cashRedPacket
