// Requests that own their replies, against the fake red-packet server: two requests of one reply
// type in flight each get their own reply, standing handlers come after and are removed by
// token, a request the module cannot send fails like a network error, and the fake answers by
// body fields and keeps the state a flow needs.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"
#include "engine/core/Format.h"

namespace rptest {
namespace {

using fakes::RedPacketServer;
using Json = nlohmann::json;
using std::chrono::milliseconds;

class RedPacketRepliesTest : public RedPacketTest {
protected:
    RedPacketServer server{kSignKey, kPackage};

    // The module started against the fake with the login out of the way, so only the test's
    // requests go out; dispatch is on.
    GlobalRedPacketManager& Ready(const std::string& strategy = "C") {
        GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
        manager.isInit = true;
        manager.isLoginSuccess = true;
        CGBase::SetUserStrategy(strategy);
        return manager;
    }
};

// (value the request was sent with, value its reply carried back)
using Received = std::vector<std::pair<int, int>>;

struct TwoInFlightCase {
    std::string name;
    std::string path;   // where both requests go
    std::string field;  // the body field that tells them apart
    int slow, fast;     // its value in the first (slow) and the second (fast) request
    std::string echo;   // the reply field that carries the value back
    // Sends one request with `value`; its own reply callback adds to `got`.
    std::function<void(int value, Received& got)> send;
    // A standing handler of the shared reply type, adding what it sees to `seen`.
    std::function<MessageToken(GlobalRedPacketManager&, std::vector<int>& seen)> watch;
};

template <class Request, class Reply>
TwoInFlightCase Case(std::string name, std::string path, std::string field, int slow, int fast,
                     std::string echo, std::function<std::shared_ptr<Request>(int)> make,
                     std::function<int(const Reply&)> read) {
    return {std::move(name),
            std::move(path),
            std::move(field),
            slow,
            fast,
            std::move(echo),
            [make, read](int value, Received& got) {
                make(value)->SendMessage(5000).OnReply(
                    [&got, value, read](Reply& reply) { got.emplace_back(value, read(reply)); });
            },
            [read](GlobalRedPacketManager& manager, std::vector<int>& seen) {
                return manager.AddMessageEvent<Reply>(
                    [&seen, read](Reply& reply) { seen.push_back(read(reply)); }, true);
            }};
}

class TwoInFlightTest : public RedPacketRepliesTest,
                        public ::testing::WithParamInterface<TwoInFlightCase> {};

TEST_P(TwoInFlightTest, EachRequestGetsItsOwnReplyThenTheStandingHandlersSeeBoth) {
    const TwoInFlightCase& c = GetParam();
    GlobalRedPacketManager& manager = Ready();
    // The first request's reply comes last.
    server.Script(c.path, {{c.field, c.slow}},
                  {200, Json{{c.echo, c.slow}}.dump(), milliseconds(300)});
    server.Script(c.path, {{c.field, c.fast}}, {200, Json{{c.echo, c.fast}}.dump(), {}});
    std::vector<int> standing;
    c.watch(manager, standing);

    Received got;
    c.send(c.slow, got);
    c.send(c.fast, got);
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 2; }));
    Pump(5);

    // Each request saw the reply to its own body (the slow one's usually arrives last).
    Received sorted = got;
    std::sort(sorted.begin(), sorted.end());
    Received expected{{c.slow, c.slow}, {c.fast, c.fast}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    // The standing handler saw both, each right after its request's own callback.
    EXPECT_EQ(standing, (std::vector<int>{got[0].second, got[1].second}));
    std::vector<int> bodies;
    for (const auto& request : server.RequestsTo(c.path))
        bodies.push_back(Json::parse(request.body)[c.field].get<int>());
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<int>{std::min(c.slow, c.fast), std::max(c.slow, c.fast)}));
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
}

INSTANTIATE_TEST_SUITE_P(
    SharedReplyTypes, TwoInFlightTest,
    ::testing::Values(
        // A moment sign-in claim (type 3) and a countdown packet claim (type 4).
        Case<CGRed2GetTaskReward, GCRed2GetTaskReward>(
            "MomentAndCountdownClaims", "/c/target/reward", "type", 3, 4, "type",
            [](int type) { return std::make_shared<CGRed2GetTaskReward>(type, 7); },
            [](const GCRed2GetTaskReward& r) { return r.type; }),
        // The 88 draw (100) and the 100 draw (101).
        Case<CGRed3Lottery, GCRed3Lottery>(
            "Draws88And100", "//c/play/single_draw", "playType", 100, 101, "playType",
            [](int playType) { return std::make_shared<CGRed3Lottery>(playType); },
            [](const GCRed3Lottery& r) { return r.playType; }),
        // Two reward pop-ups doubling at once (game pass 2, ad 5).
        Case<CGDoubleReward, GCDoubleReward>(
            "DoubleRewards", "/c/double/reward", "doubleType", 2, 5, "gold",
            [](int type) { return std::make_shared<CGDoubleReward>(type); },
            [](const GCDoubleReward& r) { return r.gold; })),
    [](const auto& info) { return info.param.name; });

TEST_F(RedPacketRepliesTest, AStandingHandlerRemovedByTokenLeavesTheOthersRegistered) {
    GlobalRedPacketManager& manager = Ready();
    std::vector<std::string> calls;
    auto note = [&](std::string who) {
        return [&calls, who](GCADCount& r) { calls.push_back(who + std::to_string(r.adType)); };
    };
    MessageToken welfare = manager.AddMessageEvent<GCADCount>(note("welfare"), true);
    MessageToken buttons = manager.AddMessageEvent<GCADCount>(note("buttons"), true);
    manager.AddMessageEvent<GCADCount>(note("plane"), true);
    EXPECT_NE(welfare, buttons);

    EXPECT_TRUE(manager.RemoveMessageEvent(buttons));
    EXPECT_FALSE(manager.RemoveMessageEvent(buttons));  // already gone
    EXPECT_FALSE(manager.RemoveMessageEvent(MessageToken::None));

    server.Script("/ad/counting", {200, Json{{"adType", 3}}.dump(), {}});
    std::make_shared<CGADCount>(0.1, false, 3)->SendMessage(5000);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() >= 2; }));
    Pump(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"welfare3", "plane3"}));

    // A handler that removes a later one during the same reply: the removed one does not run.
    calls.clear();
    MessageToken late = MessageToken::None;
    manager.RemoveMessageEvent(welfare);
    manager.AddMessageEvent<GCADCount>(
        [&](GCADCount&) {
            calls.push_back("remover");
            manager.RemoveMessageEvent(late);
        },
        true);
    late = manager.AddMessageEvent<GCADCount>(note("late"), true);
    server.Script("/ad/counting", {200, Json{{"adType", 4}}.dump(), {}});
    std::make_shared<CGADCount>(0.1, false, 4)->SendMessage(5000);
    ASSERT_TRUE(PumpUntil([&] { return calls.size() >= 2; }));
    Pump(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"plane4", "remover"}));
}

TEST_F(RedPacketRepliesTest, RequestCallbackRunsBeforeStandingHandlersAndATipsReplyReachesNone) {
    GlobalRedPacketManager& manager = Ready();
    std::vector<std::string> order;
    manager.AddMessageEvent<GCRed3Lottery>([&](GCRed3Lottery&) { order.push_back("standing"); },
                                           false);
    server.Script("//c/play/single_draw", {200, R"({"playType":102})", {}});
    server.Script("//c/play/single_draw", {200, R"({"note":"TIPS: 今日次数已用完"})", {}});
    auto first = std::make_shared<CGRed3Lottery>(102);
    first->SendMessage(5000).OnReply([&](GCRed3Lottery&) { order.push_back("own"); });
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    std::make_shared<CGRed3Lottery>(102)->SendMessage(5000).OnReply(
        [&](GCRed3Lottery&) { order.push_back("tips"); });
    ASSERT_TRUE(PumpUntil([&] { return Logged("服务器提示消息,已丢弃"); }));
    Pump(3);
    EXPECT_EQ(order, (std::vector<std::string>{"own", "standing"}));
}

TEST_F(RedPacketRepliesTest, AReplyAfterItsWindowIsGoneIsSkippedThroughTheHandle) {
    Ready();
    engine::GameObject* owner = engine::GameObject::Create("LotteryWindow");
    auto* window = owner->AddComponent<engine::Component>();
    int shown = 0;
    server.Script("//c/play/single_draw", {200, R"({"playType":100})", milliseconds(100)});
    std::make_shared<CGRed3Lottery>(100)->SendMessage(5000).OnReply(
        [self = engine::Handle<engine::Component>(window), &shown](GCRed3Lottery&) {
            if (self) ++shown;
        });
    engine::Destroy(owner);
    ASSERT_TRUE(
        PumpUntil([&] { return Logged("收到服务器消息vumo.cashRedPacket.GCRed3Lottery"); }));
    EXPECT_EQ(shown, 0);
}

TEST_F(RedPacketRepliesTest, ARequestSentWhileTheModuleIsInactiveFailsOnALaterFrame) {
    GlobalRedPacketManager& manager = Ready();
    std::vector<std::string> order;
    RedPacketNetworkManager::AddErrorHandler([&](CGBase&) { order.push_back("global"); });
    manager.gameObject().SetActive(false);

    auto cash = std::make_shared<CGMoneyRecord>();
    cash->SendMessage(5000);
    cash->OnError([&] { order.push_back("own"); });  // set after sending: still runs
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(PumpUntil([&] { return order.size() >= 2; }));
    Pump(10);
    EXPECT_EQ(order, (std::vector<std::string>{"global", "own"}));
    EXPECT_EQ(tips, std::vector<std::string>{"网络连接失败!"});
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(Logged("红包网络不可用"));
}

TEST_F(RedPacketRepliesTest, ALoginAskedForWhileInactiveIsResentUntilTheModuleIsBack) {
    server.ScriptRegister("B", R"({"id":8,"token":"t8"})");
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
    manager.isInit = true;
    manager.gameObject().SetActive(false);
    manager.SendLoginMsg();
    // Each try fails on a later frame and the next one follows a second after.
    ASSERT_TRUE(PumpUntil([&] { return tips.size() >= 2; }, 200));
    EXPECT_EQ(server.RequestCount(), 0u);
    manager.SendLoginMsg();  // covered by the resend that waits
    manager.gameObject().SetActive(true);
    ASSERT_TRUE(PumpUntil([&] { return manager.gcNewLogin != nullptr; }, 200));
    EXPECT_EQ(server.RequestsTo("/register").size(), 1u);
    EXPECT_EQ(manager.gcNewLogin->id, 8);
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
}

// A claim flow the fake keeps state for: each id pays once, the balance grows, and each claim's
// own callback sees its outcome.
TEST_F(RedPacketRepliesTest, FakeKeepsClaimedIdsAndBalanceAcrossClaims) {
    Ready();
    RedPacketServer::State start;
    start.balance = 1.0;
    server.SetState(start);
    server.Respond("/c/target/reward", [](const Json& body, RedPacketServer::State& state) {
        std::string key =
            std::to_string(body["type"].get<int>()) + ":" + std::to_string(body["id"].get<int>());
        if (!state.claimed.insert(key).second)
            return RedPacketServer::Reply{
                200,
                Json{{"result", false}, {"tip", "已领取"}, {"currentMoney", state.balance}}.dump(),
                {}};
        state.balance += 0.25;
        ++state.counts["claims"];
        return RedPacketServer::Reply{200,
                                      Json{{"result", true},
                                           {"bonusNum", 0.25},
                                           {"type", body["type"]},
                                           {"currentMoney", state.balance}}
                                          .dump(),
                                      {}};
    });
    std::vector<std::string> outcomes;
    auto claim = [&](int type, int id) {
        size_t before = outcomes.size();
        std::make_shared<CGRed2GetTaskReward>(type, id)->SendMessage(5000).OnReply(
            [&outcomes, type, id](GCRed2GetTaskReward& r) {
                outcomes.push_back(
                    engine::Str(type, ":", id, r.result ? " paid " : " refused ", r.currentMoney));
            });
        ASSERT_TRUE(PumpUntil([&] { return outcomes.size() > before; }));
    };
    claim(3, 7);
    outcomes.clear();
    claim(3, 7);
    std::string again = outcomes.at(0);
    outcomes.clear();
    claim(4, 7);
    EXPECT_EQ(again, "3:7 refused 1.25");
    EXPECT_EQ(outcomes.at(0), "4:7 paid 1.5");
    RedPacketServer::State state = server.GetState();
    EXPECT_DOUBLE_EQ(state.balance, 1.5);
    EXPECT_EQ(state.counts["claims"], 2);
    EXPECT_EQ(state.claimed, (std::set<std::string>{"3:7", "4:7"}));
}

TEST_F(RedPacketRepliesTest, RegistrationCarriesTheSubModulesTiersAndUnlocks) {
    RedPacketServer::RegisterExtras extras;
    extras.red3100Mode = true;
    extras.subModuleList = {"slot"};
    extras.cashPage = R"([{"id":31,"cashAmount":0.3},{"id":32,"cashAmount":10}])";
    extras.unlockSingleDraw = R"({"aDrawUnlockLevel":5,"bDrawUnlockLevel":12})";
    server.ScriptRegister("D", R"({"id":9,"token":"t9"})", "", extras);
    listener.config.red3_isOpen100Plane = true;
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return manager.gcNewLogin != nullptr; }));
    ASSERT_TRUE(GCRegister::Instance);
    EXPECT_EQ(GCRegister::Instance->GetSubModuleList(),
              (std::vector<std::string>{"slot", "red100"}));
    EXPECT_TRUE(RedPacketGlobalConfig::Red3100WindowIsOpen());
    EXPECT_EQ(GCRegister::Instance->unlockSingleDraw.aDrawUnlockLevel, 5);
    EXPECT_EQ(GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel, 12);
    // A strategy-"D" player's withdrawal tiers are the registration's.
    const std::vector<NewCash1Template>& page = GCInitModel::gcInitModel().GetCashPage();
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[1].id, 32);
    EXPECT_DOUBLE_EQ(page[1].cashAmount, 10);
}

}  // namespace
}  // namespace rptest
