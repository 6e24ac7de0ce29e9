#pragma once
// The red-packet module's one manager: registers the player, applies the strategy the server
// assigns ("A" to "D"), keeps the login record and loads the server tables, opens the strategy's
// automatic windows, handles the WeChat binding with its re-login, and hands queued replies to
// their handlers, one reply per frame. It survives scene changes; a second instance replaces
// the first.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/RedPacketEnums.h"
#include "engine/core/Component.h"
#include "framework/ui/FEvent.h"

namespace engine {
class Sprite;
}

namespace vumo::cashRedPacket {

class GCNewLogin;
class CGRegister;
class CGRed2Task;
class RedPacketListener;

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
    // The WeChat login result: an authorisation code, or a refusal text.
    void LoginCallback(const std::string& result);

    // Reply handlers.
    void ChoseStrategy(GCBase& reply);
    void ReceiveLoginMsg(std::shared_ptr<GCNewLogin> login);
    void ReceiveInitModelMsg(GCBase& reply);

    // Handler slots per reply type name: a new handler replaces the slot's, or joins it with
    // `canMulti`. Handlers stay after their reply.
    void AddMessageEvent(const std::string& receiveType, MessageCallback callBack, bool canMulti);
    // Empties the slot (the key stays); logs "找不到key" when there is none.
    void RemoveMessageEvent(const std::string& msgType);
    // Takes one queued reply and hands it to its handlers (the per-frame step).
    void DispatchOne();

    // Indexes of the withdrawable tiers of the server tables, rebuilt from the login record.
    void RefreshCanCashList();
    // The module's analytics call; empty parameters are filled with money and strategy.
    void DataTracking(const std::string& position,
                      const std::map<std::string, std::string>* parameters = nullptr);

    // Red points and timers kept by other parts of the module; they set these hooks.
    void Refresh88PlaneRedPoint() { CallHook(hooks.refresh88PlaneRedPoint); }
    void Refresh100PlaneRedPoint() { CallHook(hooks.refresh100PlaneRedPoint); }
    void RebuildRed3DownRed() { CallHook(hooks.rebuildRed3DownRed); }
    struct Hooks {
        std::function<void()> refresh88PlaneRedPoint;
        std::function<void()> refresh100PlaneRedPoint;
        std::function<void()> rebuildRed3DownRed;
        std::function<void()> startLoginTimers;  // after a login record: cash, welfare timers
        std::function<void()> startTableTimers;  // after the tables: 88, 100, countdown timers
        std::function<void()> requestMomentInfo;
        // Strategy "A": present while the envelope exists; runs its Init with the record.
        std::function<void(RedPacketListener*)> redEnvelopeInit;
        std::function<void()> redEnvelopeShow;
        std::function<void()> redEnvelopeHide;
    } hooks;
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

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;

private:
    static void CallHook(const std::function<void()>& hook) {
        if (hook) hook();
    }
    void InitStrategy();
    void LoginSuccessHandle();
    void HandleAutoOpenWindow();
    void ShowTipsWindow(std::string message, std::string buttonText,
                        std::function<void()> closeAction);

    static inline engine::Handle<GlobalRedPacketManager> instance_;
    std::map<std::string, std::vector<MessageCallback>> messagesEventDic_;
    std::shared_ptr<CGRegister> registerMsg_;
    bool initSuccessPending_ = false;  // one onInitSuccess per registration sent
};

}  // namespace vumo::cashRedPacket
