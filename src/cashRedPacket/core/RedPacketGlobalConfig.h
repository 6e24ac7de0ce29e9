#pragma once
// The red-packet module's process-wide settings and texts, the feature switches derived from
// the host's RedPacketConfig, the module's start, and its calls into the host (each a no-op, or
// a safe stand-in, while no host is set).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cashRedPacket/core/RedPacketListener.h"

namespace vumo::cashRedPacket {

class CGBase;

class RedPacketGlobalConfig {
public:
    // Once per run: draws the server address, installs the network error handler (toast and
    // the one-second resend of login requests), starts the transport and the login.
    static void InitConfig(RedPacketListener* listener);
    // Back to the state before InitConfig (a new run; tests).
    static void Reset();

    static RedPacketListener* GetRedPacketListener() { return redPacketListener; }
    // The host's configuration, or a default record without a host.
    static const RedPacketConfig& redPacketConfig();
    static std::string ApplicationName();
    static void SetApplicationName(std::string name) { applicationName = std::move(name); }

    static bool defaultSwitch() { return true; }
    static bool isDebug() { return true; }
    static bool isOpen88Plane() { return true; }
    static bool isOpenSDK();
    static bool isOpenLottery();
    static bool isOpenSign();
    static bool isOpenRedRain();
    static bool isOpenNativeAD();
    static bool HaveGold();
    static bool Red3100WindowIsOpen();
    static bool Red3100WindowIsLock();
    static bool Red3100WindowIsOverDue();
    static bool Red3100WindowIsUseOver();

    // Forwarders to the host.
    static void ReLogin();
    static void OnGamePassClick();
    static void OnGamePassOpen(bool isSuccess);
    static void OnMoneyChange();
    static void OnGoldChange();
    static void OnGoalTipsWindowClose();

    // The module's toast: the installed toast hook, else a log line.
    static void ShowTips(const std::string& text);
    static inline std::function<void(const std::string&)> tipsHook;

    // Shows a rewarded ad through the host; each close with a price reports the watched ad to
    // the server. Without a host the close comes at once with price 0.
    static bool ShowRewardAD(const std::string& position,
                             std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                             bool needTips);
    static bool ShowInterstitialAD(const std::string& position,
                                   std::shared_ptr<VumoGames::ad::AdShowListener> listener);

    static void HandleFangChenMi();
    static void OpenTaskWindow();

    // The network error handler installed by InitConfig.
    static void OnNetworkError(CGBase& failed);

    static inline RedPacketListener* redPacketListener = nullptr;
    static inline bool isInit = false;
    static inline std::vector<std::string> SDKSupportUserType{"A", "B", "C", "D"};
    static inline std::string WeChatAppId;
    static inline std::string UI_PATH = "UI/";
    // Placeholders until the start-up sets them (".invalid" never resolves).
    static constexpr std::string_view PlaceholderUrl = "https://redpacket-dev.invalid";
    static inline std::string serverUrl{PlaceholderUrl};
    static inline std::string yinsizhenceUrl{PlaceholderUrl};
    static inline std::string yonghuxieyiUrl{PlaceholderUrl};
    static inline std::string applicationName;
    static inline float maxPlayerMoney = 200;
    static inline int moneyToGoldRate = 100000;
    static inline bool isSelfHandleFangChenMi = true;
    static inline std::function<void()> open888WindowAction;
    static inline std::function<void()> close888WindowAction;

    static inline std::string ClockProgressTips = "{0}/{1}首,每天猜够{2}首自动打卡";
    static inline std::string ClockGoalTips = "{0}首";
    static inline std::string CashChanceTips = "距离下次提现机会,还差{0}首歌";
    static inline std::string DoubleRewardCloseTips = "下一首，继续赚钱";
    static inline std::string DoubleRewardCloseTips2 = "下一首";
    static inline std::string FirstGetRewardTips = "继续猜歌";
    static inline std::string CashGoalTips01 = "猜对{0}首即可提现";
    static inline std::string CashNewbieTips01 = "猜对{0}首歌曲,且余额充足即可提现";
    static inline std::string CashNewbieTips02 = "[当前已猜对歌曲数目]{0}首";
    static inline std::string CashNewbieTips03 = "还差{0}首";
    static inline std::string CashNewbieTips04 = "猜对{0}首歌即可提现";
    static inline std::string CashDaKaTips01 =
        "每天猜对<color=#FF0000>{0}</color>首自动打卡，差<color=#FF0000>{1}</color>首打卡成功";
    static inline std::string CashDaKaTips02 = "连续打卡{0}天才能提现，还差{1}天打卡";
    static inline std::string TaskPlaneTips01 =
        "再猜对<size=40><color=#FFD322>{0}</color></size>首歌,即可<size=40><color=#FFD322>提现"
        "</color></size>哦";
    static inline std::string TaskPlaneTips02 =
        "再猜对<size=40><color=#FFD322>{0}</color></size>首歌,再次<size=40><color=#FFD322>提现"
        "</color></size>哦";
    static inline std::string TaskPlaneTips03 = "恭喜你获得提现机会，快去提现吧";
    static inline std::string GetCashLotteryRewardBtnTips = "继续猜歌闯关";
    static inline std::string taskWindowTitle1 = "猜歌任务";
    static inline std::string taskWindowTitle2 = "每日任务";
    static inline std::string Red2CashProgressPlaneTips = "猜歌即可提现！机会多多！金额不限！";
    static inline std::string Red388PlaneLockTips = "{0}级解锁";
    static inline std::string Red3100PlaneLockTips = "领取{0}个红包解锁";
    static inline std::string Red2LotteryExplainDesc =
        "活动规则\n\n1.你可以通过猜对歌曲获得抽奖机会，当您的猜对歌曲数达到特殊奖励数字时（20、40、"
        "60、80等），您可以进行一次抽奖；\n2."
        "抽奖可抽中：红包奖励、提现奖励，中的任意一个奖励；红包奖"
        "励会直接加入到您在Tunevo的钱包，您达到常规提现要求即可提现；\n提现奖励，您需要在提现有效时"
        "间"
        "内进行提现，只要您的Tunevo钱包余额足够，且在有效期内，您即可进行一次提现；\n3."
        "每30天为一期活"
        "动，例如9月1日0点-9月30日23点59分为第一期，10月1日0点为第二期，依次类推\n4."
        "如发现有作弊行为"
        "，Tunevo有权取消您的活动资格";
    static inline std::string logoutWindowTitle = "用户账号注销协议";
    static inline std::string logoutWindowDesc =
        "如您注销Tunevo账号，您将无法再以此账号登录和使用Tunevo产品与服务。您注销账号后，账号内的所"
        "有数据信息（包括您所获取的红包余额）将无法恢复，请您注销前慎重考虑。\n如您经过慎重考虑后仍"
        "确"
        "定注销Tunevo账号，请您仔细阅读并充分理解《Tunevo用户账号注销协议》的内容，并请特别关注本协"
        "议"
        "中加粗形式的条款内容。在同意全部内容、且在账号符合全部注销条件后，请您按照注销操作指引进行"
        "操"
        "作。\n您勾选本注销协议并点击【确认】按钮操作的，视为您已经同意并签署和遵守本协议全部内容，"
        "本"
        "协议即具备相应的法律效力。";
    static inline std::string logoutWindowXieYiDesc = "<color=#427EC6>《用户账号注销协议》</color>";
};

}  // namespace vumo::cashRedPacket
