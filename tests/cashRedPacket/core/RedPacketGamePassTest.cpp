// Level passes against the fake red-packet server: the signed quiz pass, the reward handling of
// each strategy before the quiz's own handler, the server-driven ad behind the reward window and
// the strategy-"D" follow-up windows.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"
#include "ads/AdShowListener.h"
#include "framework/ui/Windows.h"
#include "framework/util/GameUtils.h"

namespace rptest {
namespace {

namespace prefs = engine::PlayerPrefs;
using fakes::RedPacketServer;
using Json = nlohmann::json;
namespace Windows = vumo::uiframework::Windows;

// A reward window whose opening fails with an exception.
class ThrowingRewardWindow
    : public vumo::uiframework::Window<ThrowingRewardWindow, vumo::uiframework::UICtrlBase,
                                       Red2GetCashRewardParams> {
public:
    // Throws while the reward handling is opening the window, which lets a test show that the
    // quiz's handler still gets its reply.
    void OnLoadSuccess() override { throw std::runtime_error("window failed"); }
};

// Handed out in the login record, expected back in the request header and searched for in the
// captured log lines.
constexpr const char* kToken = "tok-PASS-91c2";
// The server sees two leading slashes although the message sets only one, so scripts and lookups
// have to use this form.
constexpr const char* kPassPath = "//b/signature/pass";

class GCQuizPass : public GCMessage<GCQuizPass, GCGamePass> {
public:
    int levelId = 0;
    // The base maps the shared reward fields first. Without that call only levelId would be read
    // and the reward handling would find no money or counts.
    void Map(engine::JsonMapper& m) {
        GCGamePass::Map(m);
        m("levelId", levelId);
    }
};

// The quiz's pass as the game sends it: the red-packet pass with the answer, on the signed path.
class CGQuizPass : public CGMessage<CGQuizPass, GCQuizPass, CGGamePass> {
public:
    // The path is fixed and isMultiPath is off, so each strategy sends to the same address,
    // whereas the module's own pass goes to a path such as /c/gamepass.
    CGQuizPass(int level, int answer) : CGMessage(level, level), index(answer) {
        path = "/b/signature/pass";
        isMultiPath = false;
    }
    int index = 0;

protected:
    // Adds the answer to the fields of the base pass; the test finds it in the request body as
    // index.
    void MapFields(engine::JsonMapper& m) override {
        CGGamePass::MapFields(m);
        m("index", index);
    }
};

// The id matters beyond the login: the saved balance is stored under a key that begins with it,
// 4242PlayerMoney.
std::string LoginRecord(int totalPassCount = 7) {
    return Json{{"id", 4242},
                {"currentMoney", 1.5},
                {"token", kToken},
                {"totalPassCount", totalPassCount},
                {"maxPassId", 9}}
        .dump();
}

// The fixed values come back in the checks: currentMoney 2.25 as the saved balance, todayPassCount
// 3 in the login record, nextMultipleRed 1.5 as extraMoney and needPassForExchangeCash 4 in the
// first reward's text.
Json PassReply(int result, double redMoney, int totalPassCount, int hadAdShow = 0) {
    return Json{{"redMoney", redMoney},
                {"gold", 0},
                {"bonusType", 0},
                {"nextMultipleRed", 1.5},
                {"currentMoney", 2.25},
                {"todayPassCount", 3},
                {"totalPassCount", totalPassCount},
                {"redPoint", 1},
                {"hadAdShow", hadAdShow},
                {"needPassForExchangeCash", 4},
                {"result", result},
                {"levelId", 12}};
}

// A host that records the ads it is asked for and starts every rewarded video.
class AdHost : public TestListener {
public:
    // Both kinds of ad go into one list with a prefix, so one comparison covers the kind, the
    // position and the order.
    std::vector<std::string> ads;
    std::shared_ptr<VumoGames::ad::AdShowListener> lastReward;
    // Returning true reports the video as started. The listener is kept so that a test can end the
    // video itself by calling onClose.
    bool ShowRewardAD(const std::string& position, std::shared_ptr<VumoGames::ad::AdShowListener> l,
                      bool) override {
        ads.push_back("reward:" + position);
        lastReward = std::move(l);
        return true;
    }
    bool ShowInterstitialAD(const std::string& position,
                            std::shared_ptr<VumoGames::ad::AdShowListener>) override {
        ads.push_back("inter:" + position);
        return true;
    }
};

class GamePassTest : public RedPacketTest {
protected:
    void SetUp() override {
        RedPacketTest::SetUp();
        // The quiz's reply type is registered beside the module's own messages before a pass is
        // sent.
        VumoGames::Utils::GameUtils::RegisterClass<GCQuizPass, GCBase>();
        standin::Add<"Red2GetCashRewardWindow", Red2GetCashRewardParams>(overlay);
        standin::Add<"Red3GetRedPacketRewardWindow", Red3GetRedPacketRewardParams>(overlay);
        standin::Add<"Red4GetCashRewardWindow", Red2GetCashRewardParams>(overlay);
        standin::Add<"Red4SmallGetRewardWindow", Red2GetCashRewardParams>(overlay);
        standin::Add<"Red2FirstRewardWindow", Red2TipsWindowParameterBase>(overlay);
        standin::Add<"Red2GetADRewardWindow", Red2GetADRewardWindowParameter>(overlay);
        standin::Add<"Red4FuLiWindow">(overlay);
        standin::Add<"Red4SmallTaskWindow">(overlay);
        standin::Add<"Red3Get100Window">(overlay);
        standin::Add<"Red4LuckPacketWindow", Red4LuckPacketParams>(overlay);
        standin::Add<"RedPacketFangChenMiWindow">(overlay);
    }

    // Brings a manager to the state in which passes can be sent. Server replies, address and hooks
    // are set before InitConfig, because the login runs from there. The calls made on the way are
    // cleared, so tests see only those of the pass.
    GlobalRedPacketManager& Login(const std::string& strategy, int totalPassCount = 7) {
        server.ScriptRegister(strategy,
                              strategy == "A" ? R"({"id":4242})" : LoginRecord(totalPassCount));
        server.ScriptTables(strategy, "{}");
        host.config.isOpenRedEnvelope = true;
        host.config.redPacketServerUrl = {server.BaseUrl()};
        GlobalRedPacketManager::Init();
        GlobalRedPacketManager& manager = *GlobalRedPacketManager::Instance();
        manager.hooks.redEnvelopeInit = [](RedPacketListener*) {};
        RedPacketGlobalConfig::InitConfig(&host);
        // Strategy "A" gets a reply with nothing but an id and is ready at isLoginSuccess; the
        // others also load their models. EXPECT is used because an ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(PumpUntil(
            [&] { return strategy == "A" ? manager.isLoginSuccess : manager.isInitModels; }));
        host.calls.clear();
        return manager;
    }

    // Sends the quiz's pass with `reply` scripted; true once the quiz's handler has run.
    bool Pass(GlobalRedPacketManager& manager, const Json& reply) {
        // A test may send several passes, and results of an earlier one would end the wait below
        // too early.
        host.calls.clear();
        received = nullptr;
        server.Script(kPassPath, {200, reply.dump(), {}});
        // The callbacks write into the same list as the host's own calls, so their order against
        // OnGamePassOpen can be compared.
        manager.SendGamePass<GCQuizPass>(
            std::make_shared<CGQuizPass>(12, 2),
            [this](GCQuizPass* r) {
                host.calls.push_back("onReceive");
                // The level is copied inside the handler; afterwards the pointer is only tested
                // for null.
                received = r;
                levelSeen = r ? r->levelId : -1;
            },
            [this] { host.calls.push_back("fail"); }, [this] { host.calls.push_back("next"); });
        // The wait ends at the quiz's handler or at the failure. If next is missing from the list
        // at that moment, the continuation was held back for the window.
        const bool done = PumpUntil([&] { return Contains("onReceive") || Contains("fail"); });
        // A continuation still waiting is one the reward window's close runs.
        followsSeen = done && !Contains("next");
        return done;
    }

    bool Contains(const std::string& call) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const standin::Opened& o : opened) names.push_back(o.name);
        return names;
    }

    // The fake server is built with the signing key and package it checks requests against; a
    // request that does not match ends up in Rejections.
    RedPacketServer server{kSignKey, kPackage};
    AdHost host;
    std::vector<standin::Opened>& opened = standin::Opens();
    // The close action of the reward window opened last.
    void CloseLastReward() {
        // Needs at least one opened window, and the last one must be a reward window. Strategy "C"
        // uses its own parameter type, so the name decides which type is read.
        const standin::Opened& o = opened.back();
        auto action = o.name == "Red3GetRedPacketRewardWindow"
                          ? o.As<Red3GetRedPacketRewardParams>().closeAction
                          : o.As<Red2GetCashRewardParams>().closeAction;
        action();
    }
    GCQuizPass* received = nullptr;
    bool followsSeen = false;
    int levelSeen = 0;
};

// One row gives the strategy, the reply and what must follow from it.
struct PassCase {
    std::string strategy;
    int result;
    double reward;
    int totalPassCount;
    std::vector<std::string> windows;  // what opens
    bool clickFollows;                 // the continuation waits for OnGamePassClick
};

class GamePassCaseTest : public GamePassTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(GamePassCaseTest, RewardHandlingRunsBeforeTheQuizAndTheContinuationRunsOnce) {
    const PassCase& c = GetParam();
    GlobalRedPacketManager& manager = Login(c.strategy);
    // Both events are subscribed after the login, so only what the pass raises is counted.
    int countEvents = 0, moneyEvents = 0;
    auto countSub =
        GlobalRedPacketManager::GamePassCountChangeEvent.Subscribe([&] { ++countEvents; });
    auto moneySub = GCNewLogin::currMoneyChange.Subscribe([&] { ++moneyEvents; });

    ASSERT_TRUE(Pass(manager, PassReply(c.result, c.reward, c.totalPassCount)));

    // Signed, on the strategy-independent path, with the answer in the body.
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
    auto sent = server.RequestsTo(kPassPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body)["index"], 2);
    // The reply for "A" carried no token, so its header must be empty, while the others send the
    // one they logged in with.
    EXPECT_EQ(sent[0].Header("token"), c.strategy == "A" ? "" : kToken);

    ASSERT_TRUE(received);
    EXPECT_EQ(levelSeen, 12);
    EXPECT_EQ(OpenedNames(), c.windows);
    EXPECT_EQ(followsSeen, c.clickFollows);
    // At once it runs after the quiz's handler; a waiting one runs at the window's close, once.
    if (!c.clickFollows) {
        auto quizAt = std::find(host.calls.begin(), host.calls.end(), "onReceive");
        auto nextAt = std::find(host.calls.begin(), host.calls.end(), "next");
        EXPECT_LT(quizAt, nextAt);
    }
    // Returns true only if a continuation was waiting, and running it uses it up, so the second
    // call finds nothing. Both ways lead to exactly one next in the list.
    EXPECT_EQ(manager.RunGamePassNext(), c.clickFollows);
    EXPECT_FALSE(manager.RunGamePassNext());
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "next"), 1);
    // With result 2 the reward handling is skipped: no OnGamePassOpen, no count event, no window.
    // The quiz's handler and the continuation still run. Result 0 is handled, only without a
    // window.
    const bool handled = c.result != 2;
    auto open = std::find(host.calls.begin(), host.calls.end(), "OnGamePassOpen");
    auto quiz = std::find(host.calls.begin(), host.calls.end(), "onReceive");
    EXPECT_EQ(open != host.calls.end(), handled);
    if (handled) {
        EXPECT_LT(open - host.calls.begin(), quiz - host.calls.begin());
    }
    EXPECT_EQ(countEvents, handled ? 1 : 0);
    // Strategy "A" is left out because these checks are about the login record the other
    // strategies received.
    if (c.strategy != "A" && handled) {
        EXPECT_EQ(manager.gcNewLogin->totalPassCount, c.totalPassCount);
        EXPECT_EQ(manager.gcNewLogin->todayPassCount, 3);
        EXPECT_FLOAT_EQ(prefs::GetFloat("4242PlayerMoney"), 2.25f);
        // Only "B" raises the money event during the pass; for "C" and "D" the new balance is
        // stored without it.
        EXPECT_EQ(moneyEvents, c.strategy == "B" ? 1 : 0);
    }
    if (!c.windows.empty()) {
        const standin::Opened& first = opened.front();
        // This window takes plain tip parameters, so the reward can only be checked in its text:
        // 0.3 from the reply and 4 songs from needPassForExchangeCash.
        if (c.windows.front() == "Red2FirstRewardWindow") {
            const auto& p = first.As<Red2TipsWindowParameterBase>();
            EXPECT_EQ(p.desc,
                      "<size=50>获得现金奖励<color=#E9FC44>0.3</color>元</size>\n\n"
                      "距离下次提现机会,还差<color=#E9FC44>4</color>首歌");
            EXPECT_EQ(p.btnDesc, "继续猜歌");
            EXPECT_FALSE(p.closeAction);  // the button then tells the game to go on
        } else if (c.windows.front() == "Red3GetRedPacketRewardWindow") {
            // extraMoney is the reply's nextMultipleRed, 1.5.
            const auto& p = first.As<Red3GetRedPacketRewardParams>();
            EXPECT_DOUBLE_EQ(p.money, c.reward);
            EXPECT_EQ(p.RewardType, DoubleRewardType::GamePass);
            EXPECT_DOUBLE_EQ(p.extraMoney, 1.5);
            EXPECT_TRUE(p.closeAction);
        } else {
            const auto& p = first.As<Red2GetCashRewardParams>();
            EXPECT_DOUBLE_EQ(p.money, c.reward);
            EXPECT_EQ(p.RewardType, DoubleRewardType::GamePass);
            EXPECT_TRUE(p.closeAction);
        }
    }
}

// For "B" the reward window opens even when the money is 0, while the other strategies then open
// nothing. A totalPassCount of 1 selects the first-reward window. "C" opens its window but does
// not hold the continuation back, so its last value is false.
INSTANTIATE_TEST_SUITE_P(
    Strategies, GamePassCaseTest,
    ::testing::Values(PassCase{"B", 1, 0.5, 8, {"Red2GetCashRewardWindow"}, true},
                      PassCase{"B", 1, 0, 8, {"Red2GetCashRewardWindow"}, true},
                      PassCase{"B", 0, 0, 8, {}, false},
                      PassCase{"B", 1, 0.3, 1, {"Red2FirstRewardWindow"}, true},
                      PassCase{"B", 2, 0.5, 8, {}, false},
                      PassCase{"C", 1, 0.5, 8, {"Red3GetRedPacketRewardWindow"}, false},
                      PassCase{"C", 1, 0, 8, {}, false},
                      PassCase{"D", 1, 0.5, 8, {"Red4GetCashRewardWindow"}, true},
                      PassCase{"D", 1, 0, 8, {}, false},
                      PassCase{"A", 1, 0.5, 8, {"Red2GetCashRewardWindow"}, true},
                      PassCase{"A", 1, 0, 8, {}, false}));

TEST_F(GamePassTest, MissingRewardWindowMeansNoClickAndAFailingRewardPartSparesTheQuiz) {
    GlobalRedPacketManager& manager = Login("D");
    // With the window gone there is no close that could run the continuation, so it must run at
    // once or the game would be stuck after the level.
    standin::Break(overlay, "Red4GetCashRewardWindow");
    ASSERT_TRUE(Pass(manager, PassReply(1, 0.5, 8)));
    ASSERT_TRUE(received);
    EXPECT_FALSE(followsSeen);

    standin::Add<"Red4GetCashRewardWindow", Red2GetCashRewardParams>(overlay);
    vumo::uiframework::RegisterWindow<ThrowingRewardWindow>("Red4GetCashRewardWindow");
    ASSERT_TRUE(Pass(manager, PassReply(1, 0.5, 9)));
    EXPECT_TRUE(received);
    EXPECT_FALSE(followsSeen);
    // The exception is caught and logged for the reward message, so it does not reach the quiz's
    // handler, which has run all the same.
    EXPECT_TRUE(Logged("捕获到消息错误,类型为:vumo.cashRedPacket.GCGamePass"));
    for (const std::string& line : logs) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(GamePassTest, NetworkFailureCallsTheFailActionOnceWithoutResend) {
    GlobalRedPacketManager& manager = Login("B");
    // Changed only after the login, so the pass is the first request to meet a refused connection.
    RedPacketGlobalConfig::serverUrl = RedPacketServer::RefusedUrl();
    ASSERT_TRUE(Pass(manager, PassReply(1, 0.5, 8)));
    // Leaves time for a resend, which would show as a second fail.
    Pump(120);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "fail"), 1);
    EXPECT_FALSE(Contains("onReceive"));
    // The sender's continuation follows its fail action, once.
    ASSERT_EQ(std::count(host.calls.begin(), host.calls.end(), "next"), 1);
    EXPECT_LT(std::find(host.calls.begin(), host.calls.end(), "fail"),
              std::find(host.calls.begin(), host.calls.end(), "next"));
    // The continuation has already run after the failure, so none may be left waiting for a later
    // click.
    EXPECT_FALSE(manager.RunGamePassNext());
    EXPECT_EQ(tips, std::vector<std::string>{"网络连接失败!"});
}

TEST_F(GamePassTest, ModulePassUsesTheStrategyPathAndStopsUnderAntiAddiction) {
    GlobalRedPacketManager& manager = Login("C");
    server.Script("/c/gamepass", {200, PassReply(1, 0.5, 8).dump(), {}});
    // This overload sends the module's own pass, and its path takes the letter of the strategy.
    manager.SendGamePass(13, 13);
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"Red3GetRedPacketRewardWindow"});
    auto body = Json::parse(server.RequestsTo("/c/gamepass").at(0).body);
    EXPECT_EQ(body["maxPassId"], 13);
    EXPECT_EQ(body["passType"], 0);

    // From here on a pass must end in the anti-addiction window and send nothing. The request
    // count is taken first to prove it.
    GCRegister::Instance->indulgeState = true;
    size_t before = server.RequestCount();
    manager.SendGamePass(14, 14);
    // Closed before the second attempt so that it can open again; the final count of 2 stands for
    // one opening per blocked pass.
    Windows::Close("RedPacketFangChenMiWindow");  // the player dismisses it
    manager.SendDUserLuckGamePass(14, 14, nullptr);
    Pump(10);
    EXPECT_EQ(server.RequestCount(), before);
    EXPECT_EQ(std::count_if(opened.begin(), opened.end(),
                            [](const auto& o) { return o.name == "RedPacketFangChenMiWindow"; }),
              2);
}

TEST_F(GamePassTest, LuckyPacketWindowCarriesThePassForStrategyD) {
    GlobalRedPacketManager& manager = Login("D");
    bool closed = false;
    // With the lucky packet enabled, the call sends no pass. It hands both levels and the callback
    // to the window, and closing the window runs the callback.
    manager.SendDUserLuckGamePass(21, 22, [&] { closed = true; });
    ASSERT_EQ(OpenedNames(), std::vector<std::string>{"Red4LuckPacketWindow"});
    const auto& luck = opened[0].As<Red4LuckPacketParams>();
    EXPECT_EQ(luck.maxPassId, 21);
    EXPECT_EQ(luck.playerLevel, 22);
    luck.closeAction();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(server.RequestsTo("/d/gamepass").empty());

    // With the option off there is no window, and the same call sends the pass directly.
    host.config.red4_OpenLuckRed = false;
    manager.SendDUserLuckGamePass(21, 22, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo("/d/gamepass").size() == 1; }));
}

// The reward window's close action runs the server's choice of ad.
TEST_F(GamePassTest, CloseActionShowsTheServersAd) {
    GlobalRedPacketManager& manager = Login("B");

    // The last argument is hadAdShow, by which the server picks the ad: 2 asks for an
    // interstitial, 1 for a rewarded video.
    ASSERT_TRUE(Pass(manager, PassReply(1, 0.5, 8, 2)));
    CloseLastReward();
    EXPECT_EQ(host.ads, std::vector<std::string>{"inter:GamePassServerCtrl"});

    // No rewarded video ready (the ad manager has no sources): an interstitial instead.
    host.ads.clear();
    // A video is wanted but none is ready. The position name ends in Inter here, which tells this
    // fallback from an interstitial the server asked for.
    ASSERT_TRUE(Pass(manager, PassReply(1, 0.5, 9, 1)));
    CloseLastReward();
    EXPECT_EQ(host.ads, std::vector<std::string>{"inter:GamePassServerCtrlInter"});

    // A ready video doubles the reward: its close sends the AD double reward.
    host.ads.clear();
    // From now on a video counts as ready, so the same hadAdShow of 1 leads to the rewarded ad.
    manager.hooks.canShowRewardAd = [] { return true; };
    server.Script(
        "/new/double/reward",
        {200, Json{{"redMoney", 0.5}, {"bonusType", 0}, {"currentMoney", 2.75}}.dump(), {}});
    ASSERT_TRUE(Pass(manager, PassReply(1, 0.5, 10, 1)));
    CloseLastReward();
    ASSERT_EQ(host.ads, std::vector<std::string>{"reward:GamePassServerCtrl"});
    ASSERT_TRUE(host.lastReward);
    // The test plays the part of the host and ends the video. The double reward is requested only
    // after this call, and 0.02 is the price that must arrive at the ad count.
    host.lastReward->onClose("GamePassServerCtrl", 0.02);
    ASSERT_TRUE(PumpUntil([&] { return opened.back().name == "Red2GetADRewardWindow"; }));
    // The text shows the money of the double-reward reply, 0.5, with two decimals.
    EXPECT_EQ(opened.back().As<Red2GetADRewardWindowParameter>().contentDesc, "获得奖励 +0.50元");
    EXPECT_EQ(Json::parse(server.RequestsTo("/new/double/reward").at(0).body)["doubleType"], 5);
    // The watched video is also counted with the server.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo("/ad/counting").size() == 1; }, 180));
    EXPECT_DOUBLE_EQ(Json::parse(server.RequestsTo("/ad/counting")[0].body)["price"], 0.02);
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
}

// A positive interval fires when the counter divides evenly, so 15 and 30 fire for 15 and 14 does
// not. An interval of -1 fires for both counters tried. Zero cannot be a divisor and is a case of
// its own: it fires at counter 0 and not at 3.
TEST(EveryNthTest, FollowsTheConfigurationRule) {
    struct Case {
        int counter, every;
        bool fires;
    };
    for (Case c : {Case{0, 0, true}, Case{3, 0, false}, Case{7, -1, true}, Case{0, -1, true},
                   Case{15, 15, true}, Case{30, 15, true}, Case{14, 15, false}, Case{4, 2, true},
                   Case{5, 2, false}})
        EXPECT_EQ(GlobalRedPacketManager::EveryNth(c.counter, c.every), c.fires)
            << c.counter << " % " << c.every;
}

// The index does not rise with the amount: 100 gives 3 but 20 gives 4. The value 50.0005 shows
// that an amount slightly off a round number still finds a sprite.
TEST(CashSpriteTest, PicksByAmount) {
    EXPECT_EQ(GlobalRedPacketManager::CashSpriteIndex(50.0005), 2);
    EXPECT_EQ(GlobalRedPacketManager::CashSpriteIndex(5), 0);
    EXPECT_EQ(GlobalRedPacketManager::CashSpriteIndex(100), 3);
    EXPECT_EQ(GlobalRedPacketManager::CashSpriteIndex(20), 4);
}

// Follows three passes of one day through the close of the reward window, since it is the close
// that starts the delayed follow-up.
TEST_F(GamePassTest, StrategyDFollowUpWindowsOnEveryNthPassOfTheDay) {
    GlobalRedPacketManager& manager = Login("D");
    host.config.red4_GamePassOpenWindowInterval = 15;
    manager.hooks.isTaskIconOpen = [] { return true; };
    // Both windows have something to show from the start, so it is the interval and the once-a-day
    // rule that decide which one opens.
    RedPointCounts::Set(Red2RedPointType::Red4FuLi, 1);
    RedPointCounts::Set(Red2RedPointType::AllTask, 1);

    // Returns the name of the window that followed the reward window, or an empty string. The list
    // is cleared for each pass, so entry 0 is the reward window and entry 1 the follow-up.
    auto closeAfterPass = [&](int todayPassCount) {
        Json reply = PassReply(1, 0.5, 8);
        reply["todayPassCount"] = todayPassCount;
        reply["redPoint"] = 1;
        opened.clear();
        EXPECT_TRUE(Pass(manager, reply));
        opened.at(0).As<Red2GetCashRewardParams>().closeAction();
        Pump(20);  // less than the 0.5 s delay
        EXPECT_EQ(OpenedNames().size(), 1u);
        // Together with the first 20 steps this goes past the delay.
        Pump(20);
        auto names = OpenedNames();
        return names.size() > 1 ? names[1] : std::string();
    };
    // 14 is not a multiple of 15, so nothing follows; 15 and 30 are.
    EXPECT_EQ(closeAfterPass(14), "");
    EXPECT_EQ(closeAfterPass(15), "Red4FuLiWindow");
    // The time of the automatic opening is saved, and it is what keeps the welfare window from
    // coming up again at pass 30.
    EXPECT_FALSE(prefs::GetString("lastAutoOpenFuliWindowTime").empty());
    // The welfare window opens by itself once a day; the task window comes next.
    EXPECT_EQ(closeAfterPass(30), "Red4SmallTaskWindow");
}

}  // namespace
}  // namespace rptest
