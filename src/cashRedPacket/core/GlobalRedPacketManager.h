#pragma once
// The red-packet module's one manager: registers the player, applies the strategy the server
// assigns ("A" to "D"), keeps the login record and loads the server tables, opens the strategy's
// automatic windows, handles the WeChat binding with its re-login, and hands queued replies to
// the request they answer and then to the standing handlers of their type, one reply per frame.
// It survives scene changes; a second instance replaces the first.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/GamePassMessages.h"
#include "cashRedPacket/core/RedPacketEnums.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/IRelease.h"

namespace engine {
class Sprite;
}

namespace vumo::cashRedPacket {

class GCNewLogin;
class GCRegister;
class CGRegister;
class CGRed2Task;
class GCRed2Task;
class RedPacketListener;

// Names one standing reply handler; None is never handed out.
enum class MessageToken : uint64_t { None = 0 };

class GlobalRedPacketManager : public engine::Component {
public:
    // Creates the manager from the layout "GlobalRedPacketManager" (a bare object when the
    // layout is missing).
    static void Init();
    static GlobalRedPacketManager* Instance() { return instance_.Get(); }

    static inline vumo::uiframework::FEvent<> LoginDataEvent;
    static inline vumo::uiframework::FEvent<> GamePassCountChangeEvent;
    static inline vumo::uiframework::FEvent<int> TaskTemplateRefresh;
    static inline vumo::uiframework::FEvent<GuideType> guideEvent;
    // Every countdown's ticks and ends; listeners filter by countType (and extraParams).
    static inline vumo::uiframework::FEvent<CountData> countEvent;

    // Stores the host and, when the module is switched on, starts the registration.
    void LoadConfig(RedPacketListener* listener);
    // Sends the registration unless one is on the wire or waiting for its resend.
    void SendLoginMsg();
    bool IsConnectServer() const { return isLoginSuccess; }
    static bool isOldPacketPlayer();
    static bool isNewPlayer();
    // Requests the server tables, at most once in 5 seconds.
    void SendInitModelMsg();
    void Show();
    void Hide();
    void ShowAutoWindow();
    void HideAutoWindow();
    // Loads the WeChat head image once and hands it to `endBack` and the host.
    void RefreshHeadIcon(std::function<void(std::shared_ptr<engine::Sprite>)> endBack = {});
    // The WeChat login result, as the WeChat bridge on the manager's object has checked it (a
    // pending login, its own state, a code): an authorisation code, or a refusal text.
    void LoginCallback(const std::string& result);

    // Reply handlers.
    void ChoseStrategy(const GCRegister& reply);
    void ReceiveLoginMsg(std::shared_ptr<GCNewLogin> login);
    void ReceiveInitModelMsg(const GCInitModel& reply);

    // Standing handlers per reply type name, run after the callback of the request a reply
    // answers: a new handler replaces those of its type, or joins them with `canMulti`.
    // Handlers stay after their reply; the token removes one of them.
    MessageToken AddMessageEvent(const std::string& receiveType, MessageCallback callBack,
                                 bool canMulti);
    template <class Reply>
    MessageToken AddMessageEvent(std::function<void(Reply&)> callBack, bool canMulti);
    // Removes the one handler of `token`; false when it is not registered (any more).
    bool RemoveMessageEvent(MessageToken token);
    // Empties the slot (the key stays); logs "找不到key" when there is none.
    void RemoveMessageEvent(const std::string& msgType);
    // Takes one queued reply and hands it to its request and its handlers (the per-frame step).
    void DispatchOne();

    // Indexes of the withdrawable tiers of the server tables, rebuilt from the login record.
    void RefreshCanCashList();
    // The module's analytics call; empty parameters are filled with money and strategy.
    void DataTracking(const std::string& position,
                      const std::map<std::string, std::string>* parameters = nullptr);

    // ---- Game passes ----
    // Every pass takes `next`, what the sender does once the pass is over: it runs when the
    // reward window that tells the host OnGamePassClick closes, and at once when the reply opens
    // no such window or the request fails. It runs at most once; a reply the server refuses
    // ("TIPS") runs nothing, and the sender's own time-out covers it.
    // A pass of the module's own buttons: nothing is sent under anti-addiction.
    void SendGamePass(int maxPassId, int playerLevel, std::function<void()> msgFailAction = {},
                      std::function<void()> next = {});
    // The quiz's pass: the reward handling runs first, in its own guard, then `onReceive` with
    // the reply as a T (null when it is none), then `next` unless a reward window keeps it.
    template <class T>
    void SendGamePass(std::shared_ptr<CGGamePass> gamePass, std::function<void(T*)> onReceive,
                      std::function<void()> msgFailAction = {}, std::function<void()> next = {});
    // Runs the `next` a closed reward window kept; false when none waits. The host's
    // OnGamePassClick calls it.
    bool RunGamePassNext();
    // Strategy "D" with the lucky packet on: the packet window sends the pass itself.
    void SendDUserLuckGamePass(int maxPassId, int playerLevel, std::function<void()> closeAction,
                               std::function<void()> msgFailAction = {});
    // Applies a pass reply: account state, change events, the reward window. True when a
    // window opened that calls the host's OnGamePassClick as it closes.
    bool ReceiveGamePass(GCBase& reply);
    void RefreshGameInfo(const GCGamePass& reply);
    // The message window with plain text (markup in it is shown as typed).
    void ShowTipsWindow(std::string message, std::string buttonText,
                        std::function<void()> closeAction);
    // The reward pop-up of the player's strategy; false when no window could be opened.
    static bool ShowGetRedPacketReward(double money, int bonusType, DoubleRewardType type,
                                       double extraMoney, std::function<void()> closeAction,
                                       bool isShowNative);
    // The server's choice of ad after a pass: 2 interstitial, 1 rewarded video for a double
    // reward (an interstitial when no video is ready), anything else none.
    void ShowAD(int hadAdShow);
    // Strategy "D": the follow-up windows every red4_GamePassOpenWindowInterval passes.
    void CheckGamePassOpenWindow();
    void ShowGuideCashTipsWindow();
    // The every-n-th rule of the configuration: counter % every == 0; 0 fires only at a
    // counter of 0, -1 always.
    static bool EveryNth(int counter, int every);
    std::shared_ptr<engine::Sprite> GetCashSpriteByMoney(double money) const;
    static int CashSpriteIndex(double money);

    std::vector<std::shared_ptr<engine::Sprite>> cashSprites;

    // ---- Countdown timers ----
    static bool DateTimeIsCountOver(int64_t timeMs);
    static std::string GetDateTimeCountMinute(int64_t timeMs);
    static std::string GetDateTimeCountHour(int64_t timeMs);
    static std::string GetDateTimeCountDay(int64_t timeMs);
    // Server times in China time: 1970-01-01 08:00:00 plus `ms`.
    static engine::DateTime ConvertTimeMillis(int64_t ms);
    void InitRedRainData();
    void InitCashLotteryData();
    void InitCashChanceData();
    void InitOpenPacketDatas();
    void InitRed388CountData();
    void InitRed3100CountData();
    void InitRed3DownRedData();
    void InitRed4CanMultipleWelfareTimeData();
    void InitRed4NoMultipleWelfareTimeData();
    // Writes each tick back into the login record.
    void RefreshCountData(const CountData& timer);
    // The countdown red packets whose timer has ended, as the CountDownRed red point.
    void RefreshOpenPacketRedPoint();

    std::shared_ptr<CountData> red3DownRedData, red388CountData, red3100CountData, redRainCountData,
        cashLotteryData, cashChanceData, Red4CanMultipleWelfareTimeData,
        Red4NoMultipleWelfareTimeData;
    std::vector<std::shared_ptr<CountData>> OpenPacketDatas;

    // Red points kept by other parts of the module; they set these hooks.
    void Refresh88PlaneRedPoint() { CallHook(hooks.refresh88PlaneRedPoint); }
    void Refresh100PlaneRedPoint() { CallHook(hooks.refresh100PlaneRedPoint); }
    void RebuildRed3DownRed() { InitRed3DownRedData(); }
    struct Hooks {
        std::function<void()> refresh88PlaneRedPoint;
        std::function<void()> refresh100PlaneRedPoint;
        // Planes of the windows: the strategy-"C" 88 plane and the task icon are shown.
        std::function<bool()> is88PlaneOpen;
        std::function<bool()> isTaskIconOpen;
        // Whether a rewarded video can be shown now (default: the ad manager).
        std::function<bool()> canShowRewardAd;
        // Strategy "A": present while the envelope exists; runs its Init with the record.
        std::function<void(RedPacketListener*)> redEnvelopeInit;
        std::function<void()> redEnvelopeShow;
        std::function<void()> redEnvelopeHide;
        // A sliding notice of the strategy screens ("Get88Chance", "Get100Chance").
        std::function<void(const std::string&)> showImageTip;
    } hooks;
    // Run by every new manager on its hooks: the window modules install theirs here.
    static inline std::vector<std::function<void(Hooks&)>> hookInstallers;
    // The analytics fan-out and the quit of a refused registration; set by the host side.
    static inline std::function<void(const std::string&, const std::map<std::string, std::string>&)>
        trackEventHook;
    static inline std::function<void(const std::string&, const std::string&)> userSetHook;
    static inline std::function<void()> quitHook;

    // State of the login.
    bool isLoginSuccess = false;
    bool isInitModels = false;
    bool isShowAutoWindow = false;
    bool isInit = false;
    bool isIntStrategySuccess = false;
    bool isRelogin = false;
    bool isShow = false;
    bool isLoginShowGoalTips = false;
    std::shared_ptr<GCNewLogin> gcNewLogin;
    RedPacketListener* redPacketListener = nullptr;
    int64_t lastSendInitModelTime = std::numeric_limits<int64_t>::min();  // ms since epoch
    std::function<void()> closeAction;
    int haveExchangeCashState = 0;
    int haveCanCashListState = 0;
    std::vector<int> canCashList;
    vumo::uiframework::FEvent<std::string> canCashTipsEvent;
    std::string canCashTips;
    bool DTenSignCanCash = false;
    std::shared_ptr<engine::Sprite> playerHeadIcon;
    vumo::uiframework::FEvent<> playerHeadIconChange;
    std::shared_ptr<CGRed2Task> taskMsg, achieveMsg, momentMsg;

    // ---- Task lists and red points ----
    // The daily tasks (1), achievements (2) and moment sign-ins (3). The first call makes the
    // list's request and its standing handler; later calls resend the kept request. Each list
    // arriving is stored in GCRed2Task and announced on TaskTemplateRefresh with its type.
    void RequestEveryDayTaskInfo();
    void RequestAchieveInfo();
    void RequestMomentInfo();
    void RequestTaskTemplate() { RequestMomentInfo(); }
    void ReceiveTaskTemplate(const GCRed2Task& reply);
    void ReceiveAchieveTemplate(const GCRed2Task& reply);
    void ReceiveMomentSignTemplate(const GCRed2Task& reply);
    // The daily-task badges, from the stored list (nothing before a list has arrived).
    void RefreshTaskRedPoint();
    // Strategy "B": whether the moment sign-in of the current local hour is open and unsigned.
    void RefreshMomentSignRedPoint();
    // The moment sign-in open now and not yet signed (none when momentCanSignCount is 0).
    std::optional<MomentSignTemplate> canSignTemplate;
    int momentCanSignCount = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool HookTrue(const std::function<bool()>& hook) { return hook && hook(); }
    void StartTimer(std::shared_ptr<CountData>& timer, int64_t seconds, CountType type,
                    int extraParams, const char* logText);
    void StartLoginTimers();
    bool ReceiveGamePassGuarded(GCBase& reply);
    // Handles a pass reply for a sender: `next` is kept for the reward window, or run.
    void FinishGamePass(GCBase& reply, const std::shared_ptr<std::function<void()>>& next,
                        const std::function<void()>& onReceive);
    static void RunOnce(std::function<void()>& next);
    std::function<void()> pendingGamePassNext_;  // the pass whose reward window is open
    engine::Routine DelayedGamePassWindows();

    static void CallHook(const std::function<void()>& hook) {
        if (hook) hook();
    }
    void InitStrategy();
    void LoginSuccessHandle();
    void HandleAutoOpenWindow();

    struct StandingHandler {
        MessageToken token;
        MessageCallback callBack;
    };
    static inline PublishedInstance<GlobalRedPacketManager> instance_;
    std::map<std::string, std::vector<StandingHandler>> messagesEventDic_;
    uint64_t lastToken_ = 0;
    // Sends the kept request of a task list, making it and its standing handler first.
    void RequestTaskList(std::shared_ptr<CGRed2Task>& kept, int type);
    std::shared_ptr<CGRegister> registerMsg_;
    bool initSuccessPending_ = false;  // one onInitSuccess per registration sent
    // The manager's subscriptions to the events of the records (countdowns, draw counts,
    // tables, withdrawals); released when it goes.
    std::vector<std::unique_ptr<vumo::uiframework::IRelease>> subscriptions_;
    int weChatListener_ = 0;
};

template <class T>
void GlobalRedPacketManager::SendGamePass(std::shared_ptr<CGGamePass> gamePass,
                                          std::function<void(T*)> onReceive,
                                          std::function<void()> msgFailAction,
                                          std::function<void()> next) {
    if (!gamePass) return;
    auto once = std::make_shared<std::function<void()>>(std::move(next));
    gamePass->OnError([fail = std::move(msgFailAction), once] {
        if (fail) fail();
        RunOnce(*once);
    });
    gamePass->OnReply([self = engine::Handle<GlobalRedPacketManager>(this),
                       onReceive = std::move(onReceive), once](GCGamePass& reply) {
        if (GlobalRedPacketManager* manager = self.Get())
            manager->FinishGamePass(reply, once, [&] {
                if (onReceive) onReceive(dynamic_cast<T*>(&reply));
            });
    });
    gamePass->SendMessage(5000);
}

template <class Reply>
MessageToken GlobalRedPacketManager::AddMessageEvent(std::function<void(Reply&)> callBack,
                                                     bool canMulti) {
    if (!callBack) return MessageToken::None;
    return AddMessageEvent(
        ReplyTypeName<Reply>(),
        [callBack = std::move(callBack)](GCBase& reply) {
            // A reply is made by its type name, so this only fails for a name shared by two
            // reply classes.
            auto* typed = dynamic_cast<Reply*>(&reply);
            if (!typed) throw std::runtime_error("reply of an unexpected type");
            callBack(*typed);
        },
        canMulti);
}

}  // namespace vumo::cashRedPacket
