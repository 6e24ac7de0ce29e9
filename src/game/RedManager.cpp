/*
 * Prepares the red-packet module: its texts, its listener, its sprites and the ad callbacks. The
 * start has two separate steps: Init() runs once from the configuration hook and registers the
 * listener, while Update waits for the red-envelope switch and then hands over the sprites through
 * Init(config), which sets isLoad. ShowRed does nothing until isLoad is set, and OnDestroy undoes
 * the listener registration. RedSDK waits for the same switch and then activates its own object
 * once.
 */
#include "game/RedManager.h"

#include "ads/AdManager.h"
#include "analytics/RewardAdCloseHandler.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/config/AppConfig.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/startup/GameConfigManager.h"
#include "game/GamePassExpand.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;
using vumo::cashRedPacket::GlobalRedPacketManager;
using vumo::cashRedPacket::RedPacketGlobalConfig;

namespace {

// Every {0} is the product name; InitRedPacketDesc fills them all from one argument.
constexpr const char* kLotteryExplainFormat =
    "活动规则\n\n1.你可以通过领取红包获得抽奖机会，当您的领取红包数达到特殊奖励数字时（20、40、"
    "60、80等），您可以进行一次抽奖；\n2.抽奖可抽中：红包奖励、提现奖励，中的任意一个奖励；红包奖"
    "励会直接加入到您在{0}的钱包，您达到常规提现要求即可提现；\n提现奖励，您需要在提现有效时间内"
    "进行提现，只要您的{0}钱包余额足够，且在有效期内，您即可进行一次提现；\n3.每30天为一期活动，"
    "例如9月1日0点-9月30日23点59分为第一期，10月1日0点为第二期，依次类推\n4.如发现有作弊行为，"
    "{0}有权取消您的活动资格";

constexpr const char* kLogoutFormat =
    "如您注销{0}账号，您将无法再以此账号登录和使用{0}产品与服务。您注销账号后，账号内的所有数据信"
    "息（包括您所获取的红包余额）将无法恢复，请您注销前慎重考虑。\n如您经过慎重考虑后仍确定注销{0}"
    "账号，请您仔细阅读并充分理解《{0}用户账号注销协议》的内容，并请特别关注本协议中加粗形式的条款"
    "内容。在同意全部内容、且在账号符合全部注销条件后，请您按照注销操作指引进行操作。\n您勾选本注"
    "销协议并点击【确认】按钮操作的，视为您已经同意并签署和遵守本协议全部内容，本协议即具备相应的"
    "法律效力。";

const VumoGames::Config::GameConfig& CurrentConfig() {
    return VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().GetConfig();
}

}  // namespace

void RedManager::AwakeValidly() {
    RedPacketGlobalConfig::Red388PlaneLockTips = "通{0}关解锁";
    RedPacketGlobalConfig::Red3100PlaneLockTips = "通关{0}关解锁";
    InitRedPacketDesc();
}

void RedManager::InitRedPacketDesc() {
    using C = RedPacketGlobalConfig;
    // This name goes into the long texts when there is no AppConfig or its application name is
    // empty.
    std::string product = "Tunevo";
    if (const auto* app = VumoGames::Config::AppConfig::Instance()) {
        C::WeChatAppId = app->wxAppId;
        // An empty address leaves the module's existing one in place; the app id above is copied
        // even when empty.
        if (!app->privacyPolicyUrl.empty()) C::yinsizhenceUrl = app->privacyPolicyUrl;
        if (!app->userAgreementUrl.empty()) C::yonghuxieyiUrl = app->userAgreementUrl;
        if (!app->applicationName.empty()) product = app->applicationName;
    }
    // Unlike the two long texts further down, these are handed over with their placeholders
    // unfilled.
    C::ClockGoalTips = "{0}个红包";
    C::CashChanceTips = "距离下次提现机会,还差{0}个红包";
    C::DoubleRewardCloseTips = "继续赚钱";
    C::FirstGetRewardTips = "继续赚钱";
    C::CashGoalTips01 = "领取{0}个红包即可提现";
    C::CashNewbieTips01 = "领取{0}个红包,且余额充足即可提现";
    C::CashNewbieTips02 = "[当前已领取红包数目]{0}个";
    C::CashNewbieTips03 = "还差{0}个";
    C::CashNewbieTips04 = "领取{0}个红包即可提现";
    // With 3 for {0} and 2 for {1} the text says that 3 packets a day check the player in and 2
    // are still needed.
    C::CashDaKaTips01 =
        "每天领取<color=#FF0000>{0}</color>个红包自动打卡，差<color=#FF0000>{1}</color>个红包打卡"
        "成功";
    C::CashDaKaTips02 = "连续打卡{0}天才能提现，还差{1}天打卡";
    C::TaskPlaneTips01 =
        "再领取<size=40><color=#FFD322>{0}</color></size>个红包,即可<size=40><color=#FFD322>提现"
        "</color></size>哦";
    C::TaskPlaneTips02 =
        "再领取<size=40><color=#FFD322>{0}</color></size>个红包,再次<size=40><color=#FFD322>提现"
        "</color></size>哦";
    C::GetCashLotteryRewardBtnTips = "继续闯关";
    C::taskWindowTitle1 = "红包成就";
    C::taskWindowTitle2 = "每日任务";
    C::Red2CashProgressPlaneTips = "领取红包即可提现！机会多多！金额不限！";
    C::Red2LotteryExplainDesc = engine::Format(kLotteryExplainFormat, product);
    C::logoutWindowDesc = engine::Format(kLogoutFormat, product);
}

void RedManager::Start() {
    auto* ads = VumoGames::ad::AdManager::Instance();
    if (!ads) return;
    // The ad manager keeps these callbacks, so each holds a handle and does nothing after this
    // component is destroyed.
    engine::Handle<RedManager> self(this);
    ads->SetRewardCloseAction([self] {
        if (self) self->RewardRegister();
    });
    ads->SetRewardShowAction([self] {
        if (self) self->AdShowCall();
    });
    ads->SetInterstitialShowAction([self] {
        if (self) self->AdShowCall();
    });
    ads->SetInterstitialCloseAction([self] {
        if (self) self->AdClose();
    });
}

// Runs directly when an interstitial closes, and through RewardRegister when a rewarded ad does.
void RedManager::AdClose() {
    GameplayConstants::AVAudioSession(true);
}

void RedManager::RewardRegister() {
    using Key = GameBrisko::Game::Common::TrackIOExpand;
    AdClose();
    // Counts of exactly 1 and 2 are reported; with a third ad no event is sent from here.
    int times = VumoGames::Tracking::RewardAdCloseHandler::Instance().OpenRewardAdTimes;
    if (times == 1) GameplayConstants::TrackIOExpand(Key::Whatch_Reward_1, true);
    if (times == 2) GameplayConstants::TrackIOExpand(Key::Whatch_Reward_2, true);
}

void RedManager::Init() {
    if (isInit) return;
    // Set first, so a repeated hook call returns before it could replace the listener, which the
    // module holds as a plain pointer.
    isInit = true;
    GameNet::RegisterGamePassExpand();
    // The listener must exist before InitConfig below receives its address.
    redManagerListener = MakeRedManagerListener();
    GlobalRedPacketManager::Init();
    // Strategy "A" needs its envelope in place before the registration's strategy applies.
    vumo::cashRedPacket::RedEnvelopeManager::Create();
    RedPacketGlobalConfig::InitConfig(redManagerListener.get());
}

void RedManager::Update() {
    // Checked each frame: if the switch is on but the configuration still has the envelope off,
    // isLoad stays false and the next frame tries again.
    if (!isLoad && GameplayConstants::isOpenRedEnvelope) Init(CurrentConfig());
}

void RedManager::Init(const VumoGames::Config::GameConfig& config) {
    if (!config.redPacketConfig.isOpenRedEnvelope) return;
    isLoad = true;
    if (auto* images = vumo::cashRedPacket::RedPacketImageManager::Instance())
        images->AddPropsSprite(sprites);
}

void RedManager::ShowRed() {
    if (!isLoad) return;
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance()) manager->Show();
}

void RedManager::SetRedPos(float x, float y, float z) {
    if (auto* envelope = vumo::cashRedPacket::RedEnvelopeManager::Instance())
        envelope->SetRedPos(x, y, z);
}

void RedManager::InstallConfigHook() {
    // The hook looks up the instance when it is called, so it may be installed before a RedManager
    // exists; with none, it does nothing.
    GameConfigManager::Hooks().startRedPacket = [](const VumoGames::Config::GameConfig&) {
        if (RedManager* manager = RedManager::Instance()) manager->Init();
    };
}

void RedManager::OnDestroy() {
    // The module keeps a plain pointer to the listener; it must not outlive it.
    vumo::cashRedPacket::RedPacketListener* listener = redManagerListener.get();
    // If Init() never ran there is no listener and nothing to detach.
    if (!listener) return;
    // Each pointer is cleared only while it still refers to this object's listener, so one set by
    // another owner survives.
    if (RedPacketGlobalConfig::redPacketListener == listener)
        RedPacketGlobalConfig::redPacketListener = nullptr;
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
        manager && manager->redPacketListener == listener)
        manager->redPacketListener = nullptr;
}

void RedManager::Reflect(engine::FieldVisitor& v) {
    v.Field("sprites", sprites);
}

void RedSDK::Update() {
    if (init || !GameplayConstants::isOpenRedEnvelope) return;
    if (engine::GameObject* object = ResSdk.Get()) object->SetActive(true);
    init = true;
}

void RedSDK::Reflect(engine::FieldVisitor& v) {
    // Being a visited field, init can arrive already true, and Update then leaves the object
    // alone.
    v.Field("init", init);
    v.Field("ResSdk", ResSdk);
}

void RegisterRedManagerComponents() {
    engine::ComponentFactory::Register<RedManager>("RedManager");
    engine::ComponentFactory::Register<RedSDK>("RedSDK");
}
