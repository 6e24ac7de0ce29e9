// The transport's failures and the one-reply-per-frame dispatch.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"
#include "engine/core/Time.h"

namespace rptest {
namespace {

using fakes::RedPacketServer;
using std::chrono::milliseconds;

class RedPacketTransportTest : public RedPacketTest {
protected:
    RedPacketServer server{kSignKey, kPackage};

    // The module started against `url` with the login out of the way (switched off), so only
    // the requests of the test go out; dispatch is on.
    GlobalRedPacketManager& Ready(const std::string& url) {
        GlobalRedPacketManager& manager = StartModule(url, false);
        manager.isInit = true;
        manager.isLoginSuccess = true;
        return manager;
    }
};

TEST_F(RedPacketTransportTest, RepliesAreHandledOnePerFrameInArrivalOrder) {
    GlobalRedPacketManager& manager = Ready(server.BaseUrl());
    std::vector<std::pair<int, int>> seen;  // (frame, areaId)
    int frame = 0;
    manager.AddMessageEvent<GCLotteryTrigger>(
        [&](GCLotteryTrigger& r) { seen.emplace_back(frame, r.areaId); }, false);
    auto& buffer = RedPacketNetworkManager::messsageBuffer();
    for (int area : {1, 2, 3})
        buffer.DecodeMsg(R"({"areaId":)" + std::to_string(area) + "}",
                         "vumo.cashRedPacket.GCLotteryTrigger");
    buffer.DecodeMsg("", "vumo.cashRedPacket.GCLotteryTrigger");  // empty: never queued
    for (frame = 0; frame < 5; ++frame) engine->Step(1.f / 60);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].second, i + 1);
        EXPECT_EQ(seen[i].first, i);
    }
}

TEST_F(RedPacketTransportTest, TipsAndBrokenRepliesAreLoggedAndTheNextOneStillRuns) {
    GlobalRedPacketManager& manager = Ready(server.BaseUrl());
    std::vector<int> handled;
    const std::string type = "vumo.cashRedPacket.GCLotteryTrigger";
    manager.AddMessageEvent<GCLotteryTrigger>(
        [&](GCLotteryTrigger& r) {
            if (r.areaId == 13) throw std::runtime_error("handler failed");
            handled.push_back(r.areaId);
        },
        false);
    auto& buffer = RedPacketNetworkManager::messsageBuffer();
    buffer.DecodeMsg(R"({"areaId":5,"note":"TIPS: 服务器维护"})", type);
    buffer.DecodeMsg("{not json", type);
    buffer.DecodeMsg(R"({"areaId":13})", type);
    buffer.DecodeMsg("{}", "vumo.cashRedPacket.GCNoSuchReply");
    buffer.DecodeMsg(R"({"areaId":6})", type);
    Pump(8);
    EXPECT_EQ(handled, std::vector<int>{6});
    int errors = 0;
    for (const std::string& line : logs)
        if (line.find("捕获到消息错误,类型为:") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 3);
    EXPECT_TRUE(Logged("捕获到消息错误,类型为:" + type));
    EXPECT_FALSE(Logged("服务器维护"));  // bodies stay out of the log
}

TEST_F(RedPacketTransportTest, HandlerSlotsReplaceOrJoin) {
    GlobalRedPacketManager& manager = Ready(server.BaseUrl());
    std::vector<std::string> calls;
    const std::string type = "vumo.cashRedPacket.GCRed2Task";
    EXPECT_EQ(ReplyTypeName<GCRed2Task>(), type);
    manager.AddMessageEvent<GCRed2Task>([&](GCRed2Task&) { calls.push_back("a"); }, false);
    manager.AddMessageEvent<GCRed2Task>([&](GCRed2Task&) { calls.push_back("b"); }, false);
    // The name form, for a type already named.
    manager.AddMessageEvent(
        type, [&](GCBase&) { calls.push_back("c"); }, true);
    RedPacketNetworkManager::messsageBuffer().DecodeMsg("{}", type);
    Pump(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    manager.RemoveMessageEvent(type);
    manager.RemoveMessageEvent("vumo.cashRedPacket.GCUnknown");
    EXPECT_TRUE(Logged("找不到key"));
}

TEST_F(RedPacketTransportTest, FailuresCallGlobalHandlersThenTheRequestsOwnAction) {
    server.Script("/new/gamepass", {500, "boom", {}});
    GlobalRedPacketManager& manager = Ready(server.BaseUrl());
    (void)manager;
    std::vector<std::string> order;
    RedPacketNetworkManager::AddErrorHandler([&](CGBase&) { order.push_back("first"); });
    RedPacketNetworkManager::AddErrorHandler([&](CGBase&) { order.push_back("second"); });
    auto pass = std::make_shared<CGGamePass>(3, 3);
    pass->SendMessage(5000).OnError([&] { order.push_back("own"); });
    ASSERT_TRUE(PumpUntil([&] { return order.size() >= 3; }));
    // The module's own handler (installed first) showed the toast.
    EXPECT_EQ(tips, std::vector<std::string>{"网络连接失败!"});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "own"}));
    Pump(150);  // 2.5 s: a game pass is not resent
    EXPECT_EQ(server.RequestsTo("/new/gamepass").size(), 1u);
    EXPECT_TRUE(server.Rejections().empty());
}

TEST_F(RedPacketTransportTest, FailedLoginRequestIsResentEverySecondWithFreshSignature) {
    server.Script("/register", {500, "", {}});
    server.Script("/register", {503, "", {}});
    server.ScriptRegister("B", R"({"id":5,"token":"t5"})");
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= 1; }));
    // While the resend waits, further asks for the login send nothing.
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }));
    double failedAt = engine::Time::time();
    manager.SendLoginMsg();
    Pump(30);
    EXPECT_EQ(server.RequestCount(), 1u);
    // Each failure is followed by the next send one second later (of game time), not sooner.
    auto sentCount = [&] { return server.RequestsTo("/register").size(); };
    ASSERT_TRUE(PumpUntil([&] { return sentCount() >= 2; }, 200));
    EXPECT_GE(engine::Time::time() - failedAt, 1.0 - 1.0 / 60);
    EXPECT_LT(engine::Time::time() - failedAt, 1.3);
    ASSERT_TRUE(PumpUntil([&] { return tips.size() >= 2; }, 200));
    failedAt = engine::Time::time();
    ASSERT_TRUE(PumpUntil([&] { return sentCount() >= 3; }, 200));
    EXPECT_GE(engine::Time::time() - failedAt, 1.0 - 1.0 / 60);
    EXPECT_LT(engine::Time::time() - failedAt, 1.3);
    ASSERT_TRUE(PumpUntil([&] { return manager.gcNewLogin != nullptr; }, 400));
    auto sent = server.RequestsTo("/register");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_TRUE(server.Rejections().empty());
    auto t0 = nlohmann::json::parse(sent[0].body)["time"].get<int64_t>();
    auto t1 = nlohmann::json::parse(sent[1].body)["time"].get<int64_t>();
    EXPECT_GT(t1, t0);
    EXPECT_NE(sent[0].Header("sign"), sent[1].Header("sign"));
    EXPECT_EQ(listener.initSuccess, 1);
}

TEST_F(RedPacketTransportTest, EmptyReplyRaisesNothingAndRefusedConnectionFails) {
    server.Script("/cash/v2", {200, "", {}});
    Ready(server.BaseUrl());
    int errors = 0;
    auto cash = std::make_shared<CGCash>();
    cash->SendMessage(5000).OnError([&] { ++errors; });
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1 && cash->inFlight == 0; }));
    Pump(3);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(RedPacketNetworkManager::HasBufferedMessage());
    EXPECT_TRUE(tips.empty());

    RedPacketGlobalConfig::serverUrl = RedPacketServer::RefusedUrl();
    auto refused = std::make_shared<CGCash>();
    refused->SendMessage(5000).OnError([&] { ++errors; });
    ASSERT_TRUE(PumpUntil([&] { return errors == 1; }));
    EXPECT_EQ(tips, std::vector<std::string>{"网络连接失败!"});
}

TEST_F(RedPacketTransportTest, ReplySlowerThanTheTimeOutFails) {
    server.Script("/money/record", {200, "{}", milliseconds(3000)});
    Ready(server.BaseUrl());
    int errors = 0;
    auto record = std::make_shared<CGMoneyRecord>();
    record->SendMessage(1000).OnError([&] { ++errors; });  // 1 s
    ASSERT_TRUE(PumpUntil([&] { return errors == 1; }, 900));
    EXPECT_FALSE(RedPacketNetworkManager::HasBufferedMessage());
}

// Replies are capped at 1 MB: one byte more fails the request at once (its own error action,
// nothing dispatched) rather than reaching a parser; a reply of exactly the cap is read.
TEST_F(RedPacketTransportTest, RepliesBeyondOneMegabyteFailAndOneOfExactlyThatIsRead) {
    GlobalRedPacketManager& manager = Ready(server.BaseUrl());
    int handled = 0;
    manager.AddMessageEvent<GCMoneyRecord>([&](GCMoneyRecord&) { ++handled; }, false);
    struct Case {
        size_t bytes;
        bool read;
    } cases[] = {{size_t(1) << 20, true}, {(size_t(1) << 20) + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string open = R"({"pad":")", close = R"("})";
        std::string body = open + std::string(c.bytes - open.size() - close.size(), 'x') + close;
        ASSERT_EQ(body.size(), c.bytes);
        server.Script("/money/record", {200, body, {}});
        int errors = 0, handledBefore = handled;
        auto record = std::make_shared<CGMoneyRecord>();
        record->SendMessage(5000).OnError([&] { ++errors; });
        ASSERT_TRUE(PumpUntil([&] { return errors > 0 || handled > handledBefore; }, 300));
        Pump(3);
        EXPECT_EQ(handled - handledBefore, c.read ? 1 : 0);
        EXPECT_EQ(errors, c.read ? 0 : 1);
        if (!c.read) {
            EXPECT_TRUE(Logged("larger than")) << "the log says why";
        }
    }
}

TEST_F(RedPacketTransportTest, DoubleSlashPathAndNoTokenBeforeASessionHasOne) {
    GlobalRedPacketManager& manager = Ready(server.BaseUrl());
    std::make_shared<CGConvertGold>()->SendMessage(5000);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    manager.gcNewLogin = std::make_shared<GCNewLogin>();  // a record whose token is empty
    std::make_shared<CGConvertGold>()->SendMessage(5000);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 2; }));
    auto sent = server.Requests();
    EXPECT_EQ(sent[0].path, "//b/gold/convert");
    EXPECT_FALSE(sent[0].HasHeader("token"));
    EXPECT_FALSE(sent[1].HasHeader("token"));
    EXPECT_TRUE(server.Rejections().empty());
}

TEST_F(RedPacketTransportTest, TokenOnceLoggedIn) {
    server.ScriptRegister("B", R"({"id":5,"token":"session-77"})");
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());
    ASSERT_TRUE(PumpUntil([&] { return manager.gcNewLogin != nullptr; }, 400));
    const size_t before = server.RequestCount();
    std::make_shared<CGConvertGold>()->SendMessage(5000);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo("//b/gold/convert").size() == 1; }));
    auto sent = server.Requests();
    ASSERT_GT(sent.size(), before);
    EXPECT_FALSE(sent[0].HasHeader("token"));  // the login itself goes without one
    auto convert = server.RequestsTo("//b/gold/convert");
    EXPECT_EQ(convert[0].Header("token"), "session-77");
    EXPECT_TRUE(server.Rejections().empty());
}

}  // namespace
}  // namespace rptest
