// Registration, strategy and login against the fake red-packet server.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"
#include "engine/core/DateTime.h"

namespace rptest {
namespace {

namespace prefs = engine::PlayerPrefs;
using fakes::RedPacketServer;

// Sent only in the new-style login body. The strategy test expects it as the header of the tables
// request and searches the captured log lines for it, so it has to be a text that no log line
// holds by chance.
constexpr const char* kToken = "tok-SECRET-7f3a";
const std::string kNewLogin = std::string(R"({"id":4242,"currentMoney":1.5,"totalMoney":3.25,)") +
                              R"("currentGold":100,"token":")" + kToken +
                              R"(","totalPassCount":7,"maxPassId":9,"redPoint":2})";
// The old-style record has no token and none of the money or pass fields; only the strategy "A"
// run is answered with it.
const std::string kOldLogin = R"({"id":4242,"hasRedPacket":true,"sumCash":0.5})";
const std::string kTables = R"({"cashPage":[{"id":1,"cashId":11,"cashAmount":0.3,"cashType":1}],)"
                            R"("constants":{"maxSingle100DrawCount":5}})";

class RedPacketLoginTest : public RedPacketTest {
protected:
    // googletest builds a new fixture for each test, so scripts, recorded requests and rejections
    // start empty, and the request counts below are exact totals.
    RedPacketServer server{kSignKey, kPackage};
};

class StrategyLoginTest : public RedPacketLoginTest,
                          public ::testing::WithParamInterface<std::string> {};

// Strategy "A" finishes after one request, through the envelope hook; the others need a second
// request for the tables. The checks after the branch hold for both paths.
TEST_P(StrategyLoginTest, FreshInstallRegistersAppliesStrategyAndLoadsTables) {
    const std::string strategy = GetParam();
    const bool oldStyle = strategy == "A";
    // Replies are scripted before the module starts, because the registration may go out as soon
    // as InitConfig has run.
    server.ScriptRegister(strategy, oldStyle ? kOldLogin : kNewLogin);
    server.ScriptTables(strategy, kTables);

    int moneyEvents = 0, loginEvents = 0, envelopeInits = 0;
    auto moneySub = GCNewLogin::currMoneyChange.Subscribe([&] { ++moneyEvents; });
    auto loginSub = GlobalRedPacketManager::LoginDataEvent.Subscribe([&] { ++loginEvents; });

    // Init comes first because Instance() is dereferenced right after it, and the hook has to be
    // in place before InitConfig, which can start the login that fires it.
    GlobalRedPacketManager::Init();
    GlobalRedPacketManager& manager = *GlobalRedPacketManager::Instance();
    // The strategy-"A" envelope announces itself through its hook.
    manager.hooks.redEnvelopeInit = [&](RedPacketListener* host) {
        ++envelopeInits;
        EXPECT_EQ(host, &listener);
    };
    // Both the switch and the server list must be filled before InitConfig; with an empty list the
    // module stays uninitialised, as EmptyServerListDoesNotStartTheModule shows.
    listener.config.isOpenRedEnvelope = true;
    listener.config.redPacketServerUrl = {server.BaseUrl()};
    RedPacketGlobalConfig::InitConfig(&listener);
    ASSERT_TRUE(manager.isInit);

    if (oldStyle) {
        ASSERT_TRUE(PumpUntil([&] { return envelopeInits > 0; }));
        // Runs on past the awaited event, so that an unwanted tables request or onInitSuccess has
        // time to show up before the checks that there was none.
        Pump(30);
        EXPECT_TRUE(manager.isLoginSuccess);
        ASSERT_TRUE(GCLogin::Instance);
        EXPECT_EQ(GCLogin::Instance->id, 4242);
        EXPECT_FALSE(manager.gcNewLogin);
        EXPECT_EQ(server.RequestCount(), 1u);  // no tables for strategy "A"
        EXPECT_EQ(listener.initSuccess, 0);    // the envelope reports its own login
    } else {
        // The tables come after the login, so once this flag is set the login's own effects can be
        // checked without another wait.
        ASSERT_TRUE(PumpUntil([&] { return manager.isInitModels; }));
        EXPECT_TRUE(manager.isLoginSuccess);
        ASSERT_TRUE(manager.gcNewLogin);
        EXPECT_EQ(manager.gcNewLogin->id, 4242);
        EXPECT_EQ(prefs::GetString("PlayerId"), "4242");
        // The 9 is the reply's maxPassId, not its totalPassCount of 7.
        EXPECT_EQ(CGBase::UserMaxPassNum(), 9);
        // Balances are stored under keys that begin with the player id, so id 4242 gives
        // "4242PlayerMoney" with the reply's currentMoney of 1.5.
        EXPECT_FLOAT_EQ(prefs::GetFloat("4242PlayerMoney"), 1.5f);
        EXPECT_FLOAT_EQ(prefs::GetFloat("4242PlayerTotalMoney"), 3.25f);
        EXPECT_EQ(moneyEvents, 1);
        EXPECT_EQ(loginEvents, 2);  // the login record, then the tables
        EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::AllTask), 2);
        EXPECT_EQ(listener.initSuccess, 1);
        EXPECT_EQ(listener.initSuccessId, 4242);
        EXPECT_TRUE(GCInitModel::isLoadSuccess());
        EXPECT_EQ(GCInitModel::gcInitModel().cashPage.size(), 1u);

        auto requests = server.Requests();
        // An assert rather than an expect, because the lines below index the second request.
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].path, RedPacketServer::TablesPath(strategy));
        EXPECT_EQ(requests[1].Header("token"), kToken);  // logged in by then
        auto tablesBody = nlohmann::json::parse(requests[1].body);
        EXPECT_EQ(tablesBody["userID"], 4242);
        EXPECT_EQ(tablesBody["userType"], strategy);
        // The sub type is the strategy with "1" appended: a "C" player sends "C" and "C1".
        EXPECT_EQ(tablesBody["sub_user_type"], strategy + "1");
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
    auto registration = server.RequestsTo("/register");
    ASSERT_EQ(registration.size(), 1u);
    EXPECT_FALSE(registration[0].HasHeader("token"));
    // A fresh install has no strategy yet and sends an empty one; the strategy saved below comes
    // from the reply.
    EXPECT_EQ(nlohmann::json::parse(registration[0].body)["userType"], "");
    EXPECT_EQ(CGBase::UserStrategy(), strategy);
    EXPECT_EQ(prefs::GetString("Red_User_Type"), strategy);
    EXPECT_EQ(prefs::GetString("Red_Sub_User_Type"), strategy + "1");
    for (const std::string& line : logs) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Strategies, StrategyLoginTest, ::testing::Values("A", "B", "C", "D"));

// With id 77 stored and no strategy, the request must say "A". Only the request matters here, so
// the test ends without waiting for the scripted "B" login to be applied.
TEST_F(RedPacketLoginTest, StoredIdWithoutStrategyRegistersAsStrategyA) {
    CGBase::SetUserId(77);
    server.ScriptRegister("B", kNewLogin);
    StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= 1; }));
    EXPECT_EQ(nlohmann::json::parse(server.Requests()[0].body)["userType"], "A");
    EXPECT_EQ(nlohmann::json::parse(server.Requests()[0].body)["userID"], 77);
}

TEST_F(RedPacketLoginTest, FailTipsRefuseTheRegistration) {
    // The login body is a valid one, so it is the tip text alone that makes the module refuse it:
    // no login record, no strategy and no tables request.
    server.ScriptRegister("B", kNewLogin, "您的账号已被封禁");
    int quits = 0;
    GlobalRedPacketManager::quitHook = [&] { ++quits; };
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return !tipsWindows.empty(); }));
    Pump(30);
    EXPECT_EQ(tipsWindows[0].message, "您的账号已被封禁");
    EXPECT_EQ(tipsWindows[0].buttonText, "确定");
    EXPECT_FALSE(manager.isLoginSuccess);
    EXPECT_FALSE(manager.gcNewLogin);
    EXPECT_EQ(listener.initSuccess, 0);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(CGBase::UserStrategy(), "");
    // Stops the test before an empty action could be called; running the action stands for the
    // player closing the window, which must quit once.
    ASSERT_TRUE(tipsWindows[0].closeAction);
    tipsWindows[0].closeAction();
    EXPECT_EQ(quits, 1);
}

// With the module off, Show still records the wish in isShow but must not start anything.
TEST_F(RedPacketLoginTest, SwitchedOffSendsNothing) {
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
    manager.Show();
    Pump(30);
    EXPECT_FALSE(manager.isInit);
    EXPECT_TRUE(manager.isShow);
    EXPECT_FALSE(manager.IsConnectServer());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(RedPacketLoginTest, OneRegistrationInFlightAndOneInitSuccessPerLogin) {
    // The reply is held back for 300 ms so that the login requests below are made while the
    // registration is still on the wire. Its empty body does not log in, which leaves room for the
    // real login later.
    server.Script("/register", {200, "{}", std::chrono::milliseconds(300)});
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    // Requests sent before the login each ask for it; the one on the wire covers them.
    for (int i = 0; i < 3; ++i) std::make_shared<CGRedRain>()->SendMessage(5000);
    manager.SendLoginMsg();
    ASSERT_TRUE(PumpUntil([&] { return Logged("收到服务器消息vumo.cashRedPacket.GCRegister"); }));
    EXPECT_EQ(server.RequestsTo("/register").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/new/redrain").size(), 3u);

    // A repeated registration reply does not call the host twice.
    server.ScriptRegister("B", kNewLogin);
    manager.SendLoginMsg();
    ASSERT_TRUE(PumpUntil([&] { return listener.initSuccess == 1; }));
    // Puts the reply straight into the message buffer without a request; userEntity is JSON text
    // inside a string, not a nested object.
    RedPacketNetworkManager::messsageBuffer().DecodeMsg(
        nlohmann::json{{"userType", "B"}, {"userEntity", kNewLogin}}.dump(),
        "vumo.cashRedPacket.GCRegister");
    Pump(5);
    EXPECT_EQ(listener.initSuccess, 1);
}

TEST_F(RedPacketLoginTest, TablesAreRequestedAtMostOnceInFiveSeconds) {
    engine::SetNowOverride(1'000'000);
    // Started switched off, so no login adds a tables request of its own to the count.
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
    manager.SendInitModelMsg();
    manager.SendInitModelMsg();
    // The limit counts from the request at 1,000,000 ms: a gap of 5,000 is refused and 5,001 is
    // let through, which makes two requests out of four calls.
    engine::SetNowOverride(1'005'000);
    manager.SendInitModelMsg();  // exactly 5 s: refused
    engine::SetNowOverride(1'005'001);
    manager.SendInitModelMsg();
    engine::SetNowOverride(std::nullopt);
    Pump(60);
    EXPECT_EQ(server.RequestsTo("/init/simple/models").size(), 2u);
}

TEST_F(RedPacketLoginTest, EmptyServerListDoesNotStartTheModule) {
    // The switch is on and the server list is left as it was, so the missing address is what keeps
    // the module from starting.
    listener.config.isOpenRedEnvelope = true;
    GlobalRedPacketManager::Init();
    RedPacketGlobalConfig::InitConfig(&listener);
    Pump(10);
    EXPECT_FALSE(GlobalRedPacketManager::Instance()->isInit);
    EXPECT_TRUE(Logged("红包服务器地址为空"));
    RedPacketGlobalConfig::InitConfig(&listener);  // later calls change nothing
}

TEST_F(RedPacketLoginTest, ShowBeforeLoginOpensTheAutoWindowOnceTablesArrive) {
    int goal = 0, autoWindow = 0;
    RedPacketWindowOpener::SetOpenHook("Red2GoalTipWindow", [&](const auto&) { ++goal; });
    RedPacketWindowOpener::SetOpenHook("Red2AutoWindow", [&](const auto&) { ++autoWindow; });
    server.ScriptRegister("B", kNewLogin);
    server.ScriptTables("B", kTables);
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    manager.Show();  // before the login: remembered
    EXPECT_TRUE(manager.isShow);
    ASSERT_TRUE(PumpUntil([&] { return manager.isInitModels; }));
    // There is no extra pumping here: both windows must have opened by the time isInitModels is
    // seen.
    EXPECT_EQ(goal, 1);
    EXPECT_EQ(autoWindow, 1);
    EXPECT_EQ(prefs::GetInt("RedPacketNewPlayer"), 1);
}

}  // namespace
}  // namespace rptest
