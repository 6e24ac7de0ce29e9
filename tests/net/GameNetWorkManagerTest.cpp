/*
 * Drives the network manager against a fake game server, from sending a request record to the
 * typed reply arriving at its handlers. SendMessage notes the expected reply type and posts the
 * JSON; the raw reply waits in the NetworkManager queue until a frame of the manager takes it out,
 * parses it and hands it to GCHandler. Handlers, queue and server address are reached through
 * static calls, so tests set the address themselves, and those outside the fixture clear what they
 * registered. The closing tests cover handler registration, address switching and the stopping of
 * kept threads.
 */
#include "net/GameNetWorkManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "fakes/GameServer.h"
#include "net/CGData.h"
#include "net/GCHandler.h"
#include "net/NetTestSupport.h"
#include "net/NetworkManager.h"

using namespace GameNet;
using fakes::GameServer;
using ZKFramework::NetworkManager;

namespace {

// Gives each test a fake server and one live manager pointed at it. The address is set after the
// component is made, and a test that changes it must set it back before it needs the server again.
class GameNetTest : public nettest::EngineTest {
protected:
    void SetUp() override {
        server.SetPlayerId(nettest::kPlayerId);
        manager =
            engine::GameObject::Create("GameNetWorkManager")->AddComponent<GameNetWorkManager>();
        GameNetWorkManager::SetUrl(server.BaseUrl());
    }
    // Lets replies pile up in the transport's queue while the manager sleeps.
    void WaitQueued(size_t count) {
        // A disabled manager takes nothing from the queue, so the count can build up while frames
        // still run. The caller has to enable the manager again to get the replies dispatched.
        manager->SetEnabled(false);
        ASSERT_TRUE(PumpUntil([&] { return NetworkManager::BufferedCount() >= count; }));
    }

    GameServer server{nettest::kSignKey, nettest::kPackage};
    GameNetWorkManager* manager = nullptr;
};

// Follows one request all the way: the awaited reply type is noted at sending, the server sees the
// path and body, the handler gets the parsed fields, and the awaited list is empty again
// afterwards.
TEST_F(GameNetTest, SignedSongRequestReachesTheServerAndItsReplyTheHandler) {
    server.Script("/song/get/song", {200, GameServer::SongListReply(12, 1, 40, {"甲", "乙"})});
    std::vector<GCData_Song_Get_Song> got;
    GCHandler::AddHandler<GCData_Song_Get_Song>([&](GCData_Song_Get_Song& r) { got.push_back(r); });

    GameNetWorkManager::SendMessage(CGData_Song_Get_Song(nettest::kPlayerId, "B"));
    EXPECT_EQ(manager->AwaitedReplies(), std::vector<std::string>{"GCData_Song_Get_Song"});
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // An empty rejection text means the fake server found nothing to refuse in the request.
    EXPECT_EQ(requests[0].rejection, "");
    EXPECT_EQ(requests[0].path, "/song/get/song");
    auto body = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(body["userID"], nettest::kPlayerId);
    EXPECT_EQ(body["userType"], "B");
    // The test passes no cache count; the request record supplies the 3 itself.
    EXPECT_EQ(body["cacheCount"], 3);

    EXPECT_EQ(got[0].levelId, 12);
    EXPECT_EQ(got[0].lifeState, 1);
    EXPECT_EQ(got[0].configMaxPassCount, 40);
    // The song list travels as a string that holds JSON itself, so it needs a second parse after
    // the reply's own.
    auto list = nlohmann::json::parse(got[0].reservePassList);
    EXPECT_EQ(list[0]["names"][1], "乙");
    EXPECT_TRUE(manager->AwaitedReplies().empty());
}

TEST_F(GameNetTest, MissingKeysKeepTheirDefaults) {
    // The reply has one known key and one unknown. The unknown key must not make parsing fail, and
    // absent fields keep the record's defaults, 0 and the empty string.
    server.Script("/next/pass", {200, R"({"levelId":5,"unknown":true})"});
    std::optional<GCData_Next_Pass> got;
    GCHandler::AddHandler<GCData_Next_Pass>([&](GCData_Next_Pass& r) { got = r; });
    GameNetWorkManager::SendMessage(CGData_Next_Pass(nettest::kPlayerId, "C"));
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->levelId, 5);
    EXPECT_EQ(got->lifeState, 0);
    EXPECT_EQ(got->reservePassList, "");
}

TEST_F(GameNetTest, RepliesAreDispatchedOnePerFrameInArrivalOrder) {
    using namespace std::chrono_literals;
    // The delays run against the sending order: rank after 450 ms, next pass after 200 ms, the
    // wheel at once. The queue therefore fills as wheel, next, rank.
    server.Script("/rank", {200, R"({"selfRank":1})", 450ms});
    server.Script("/next/pass", {200, R"({"levelId":2})", 200ms});
    server.Script("/turntable/trigger/v2", {200, R"({"areaID":3})"});
    std::vector<std::string> order;
    GCHandler::AddHandler<GCData_Rank>([&](GCData_Rank&) { order.push_back("rank"); });
    GCHandler::AddHandler<GCData_Next_Pass>([&](GCData_Next_Pass&) { order.push_back("next"); });
    GCHandler::AddHandler<GCData_Turntable_Trigger_v2>(
        [&](GCData_Turntable_Trigger_v2&) { order.push_back("wheel"); });

    // Sent in one frame; the replies come back in reverse.
    GameNetWorkManager::SendMessage(CGData_Rank(nettest::kPlayerId, 1));
    GameNetWorkManager::SendMessage(CGData_Next_Pass(nettest::kPlayerId, "B"));
    GameNetWorkManager::SendMessage(CGData_Turntable_Trigger_v2());
    // All three replies must be queued before the manager wakes; otherwise a slow reply, not the
    // one-per-frame rule, could explain why a frame dispatched just one.
    WaitQueued(3);

    manager->SetEnabled(true);
    // After frame 1 one handler has run, after frame 2 two, after frame 3 three, even though every
    // reply was ready from the start.
    for (size_t frame = 1; frame <= 3; ++frame) {
        engine.Step(1.f / 60);
        EXPECT_EQ(order.size(), frame);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"wheel", "next", "rank"}));
    EXPECT_FALSE(NetworkManager::GetBufferedMessage().has_value());
}

TEST_F(GameNetTest, TipsAreDroppedSilentlyAndBadRepliesLoggedWithoutStoppingTheNext) {
    // A body with "TIP:" in it is dropped without a log entry, even when it is otherwise a valid
    // reply with the text inside a field. Broken JSON and JSON that is not an object, such as
    // [1,2], are logged as errors. The last, good reply shows that the earlier ones did not block
    // dispatching.
    struct Case {
        std::string body;
        int calls;
        bool errorNull;
    } cases[] = {
        {"TIP:请求过于频繁", 0, false},  {R"({"selfRank":1,"note":"TIP: later"})", 0, false},
        {"{not json", 0, true},          {"[1,2]", 0, true},
        {R"({"selfRank":5})", 1, false},
    };
    int calls = 0;
    GCHandler::AddHandler<GCData_Rank>([&](GCData_Rank& r) {
        EXPECT_EQ(r.selfRank, 5);
        ++calls;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        calls = 0;
        server.Script("/rank", {200, c.body});
        GameNetWorkManager::SendMessage(CGData_Rank(nettest::kPlayerId, 0));
        WaitQueued(1);
        // Capturing starts once the reply is queued, so the checks see what is logged while it is
        // dispatched.
        LogCapture log;
        manager->SetEnabled(true);
        engine.Step(1.f / 60);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(log.Contains("Error NullGCData_Rank"), c.errorNull);
        // The reply's text must stay out of the log in every case, the failing ones included.
        EXPECT_FALSE(log.Contains(c.body));
    }
}

TEST_F(GameNetTest, FailuresRunTheOwnErrorActionThenTheGlobalOneAndAreNotResent) {
    using namespace std::chrono_literals;
    // Three ways to fail: an error status, a port that refuses connections, and a reply held back
    // for 7 s, longer than the client waits. The pump's limit of 9 s leaves room for the time-out
    // to fire.
    struct Case {
        const char* name;
        GameServer::Reply reply;
        bool refused;
    } cases[] = {
        {"http 500", {500, "boom"}, false},
        {"refused", {}, true},
        {"slower than the time-out", {200, R"({"selfRank":1})", 7000ms}, false},
    };
    int handled = 0;
    GCHandler::AddHandler<GCData_Rank>([&](GCData_Rank&) { ++handled; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests add up over the cases, so each compares with the count before it: one more when
        // the server was reached, none when the connection was refused.
        size_t before = server.RequestCount();
        if (c.refused)
            GameNetWorkManager::SetUrl("http://127.0.0.1:" +
                                       std::to_string(fakes::FakeHttpServer::RefusedPort()));
        else
            server.Script("/rank", c.reply);
        int errors = 0;
        // 99 cannot pass for a real size here, so the later check for 1 also proves that the
        // action ran and set it.
        size_t awaitedAtError = 99;
        GameNetWorkManager::SendMessage(CGData_Rank(nettest::kPlayerId, 0), [&] {
            ++errors;
            awaitedAtError = manager->AwaitedReplies().size();
        });
        ASSERT_TRUE(PumpUntil([&] { return errors > 0; }, 9s));
        // The own action saw the awaited reply; the global handler then forgot it.
        EXPECT_EQ(awaitedAtError, 1u);
        EXPECT_TRUE(manager->AwaitedReplies().empty());
        // Half a second of further frames gives a resend or a second error call the chance to show
        // up.
        engine.Run(30, 1.f / 60);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(server.RequestCount(), before + (c.refused ? 0 : 1));
        // The refused case moved the address to a dead port; the next case needs the fake server
        // again.
        GameNetWorkManager::SetUrl(server.BaseUrl());
    }
    EXPECT_EQ(handled, 0);
}

TEST_F(GameNetTest, AnEmptyReplyRaisesNothing) {
    server.Script("/next/pass", {200, ""});
    int errors = 0, handled = 0;
    GCHandler::AddHandler<GCData_Next_Pass>([&](GCData_Next_Pass&) { ++handled; });
    GameNetWorkManager::SendMessage(CGData_Next_Pass(nettest::kPlayerId, "B"), [&] { ++errors; });
    // An empty reply triggers no callback to wait for. The request having arrived and no routine
    // being left running mark the end of the exchange instead.
    ASSERT_TRUE(
        PumpUntil([&] { return server.RequestCount() == 1 && engine.RoutineCount() == 0; }));
    engine.Run(5, 1.f / 60);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(NetworkManager::HasBufferedMessage());
    // The entry stays in the awaited list, since neither a dispatched reply nor an error came to
    // remove it.
    EXPECT_EQ(manager->AwaitedReplies().size(), 1u);
}

// Checks each request type twice: first its path, reply name and JSON directly, then by really
// sending it and letting the server judge it.
TEST_F(GameNetTest, EveryRequestGoesToItsPathWithItsFields) {
    struct Case {
        std::unique_ptr<CGData> request;
        std::string path, reply;
        nlohmann::json fields;
    };
    Case cases[] = {
        {std::make_unique<CGData_Song_Get_Song>(3, "A"),
         "/song/get/song",
         "GCData_Song_Get_Song",
         {{"userID", 3}, {"cacheCount", 3}, {"userType", "A"}}},
        {std::make_unique<CGData_Next_Pass>(4, "D"),
         "/next/pass",
         "GCData_Next_Pass",
         {{"userID", 4}, {"userType", "D"}}},
        {std::make_unique<CGData_Rank>(5, 2),
         "/rank",
         "GCData_Rank",
         {{"userID", 5}, {"rankType", 2}, {"userType", nullptr}}},
        {std::make_unique<CGData_Rank_Game_Pass>(9),
         "/rank/game/pass",
         "GCData_Rank_Game_Pass",
         {{"passedID", 9}, {"userType", nullptr}}},
        {std::make_unique<CGData_Turntable_Trigger_v2>(),
         "/turntable/trigger/v2",
         "GCData_Turntable_Trigger_v2",
         {{"userType", nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.request->Path(), c.path);
        EXPECT_EQ(c.request->ReplyTypeName(), c.reply);
        auto body = nlohmann::json::parse(c.request->ToJson());
        // Reading a missing key from a mutable json object yields null, so a nullptr entry matches
        // both an absent userType and a null one.
        for (auto& [key, value] : c.fields.items()) EXPECT_EQ(body[key], value) << key;
        EXPECT_TRUE(body["time"].is_number_integer());
        // Passed as the base type, so path, body and reply name have to come from the object's own
        // overrides.
        GameNetWorkManager::SendMessage(*c.request);
    }
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 5; }));
    for (const auto& r : server.Requests()) EXPECT_EQ(r.rejection, "") << r.path;
}

TEST_F(GameNetTest, EachRequestGetsItsOwnReplyBeforeTheStandingListeners) {
    using namespace std::chrono_literals;
    // Two rankings in flight; the second is answered first. The rank says which was asked.
    server.Respond("/rank", [](const std::string& body) {
        // The rank type comes back as selfRank, which shows which request a reply belongs to. Type
        // 1 waits 300 ms, so the request sent second is answered first.
        const int type = nlohmann::json::parse(body).value("rankType", 0);
        return GameServer::Reply{200, R"({"selfRank":)" + std::to_string(type) + "}",
                                 type == 1 ? 300ms : 0ms};
    });
    std::vector<std::string> order;
    GCHandler::AddHandler<GCData_Rank>(
        [&](GCData_Rank& r) { order.push_back("standing " + std::to_string(r.selfRank)); });
    // OnReply ties the callback to this one request, while the handler added above hears every
    // ranking reply.
    GameNetWorkManager::SendMessage(CGData_Rank(nettest::kPlayerId, 1))
        .OnReply([&](GCData_Rank& r) { order.push_back("total " + std::to_string(r.selfRank)); });
    GameNetWorkManager::SendMessage(CGData_Rank(nettest::kPlayerId, 2))
        .OnReply([&](GCData_Rank& r) { order.push_back("weekly " + std::to_string(r.selfRank)); });
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 4; }));
    // The weekly reply arrives first and runs its own callback, then the standing handler; the
    // total reply follows in the same way. Matching replies by type alone would give the weekly
    // reply to the callback of the first request.
    EXPECT_EQ(order, (std::vector<std::string>{"weekly 2", "standing 2", "total 1", "standing 1"}));
    EXPECT_TRUE(manager->AwaitedReplies().empty());
}

TEST_F(GameNetTest, AFailedRequestsOwnCallbackNeverRuns) {
    server.Script("/next/pass", {500, "boom"});
    int errors = 0, replies = 0;
    GameNetWorkManager::SendMessage(CGData_Next_Pass(nettest::kPlayerId, "B"), [&] {
        ++errors;
    }).OnReply([&](GCData_Next_Pass&) { ++replies; });
    ASSERT_TRUE(PumpUntil([&] { return errors == 1; }));
    // The reply callback gets ten more frames in which it could wrongly run.
    engine.Run(10, 1.f / 60);
    EXPECT_EQ(replies, 0);
}

TEST(GCHandlerTest, ASubscriptionListensUntilItsConnectionGoes) {
    int calls = 0;
    GCData_Song_Change_Type reply;
    {
        // The subscription lasts as long as this connection object. Leaving the block destroys it,
        // so the second Handler call finds no listener and the count stays at 1.
        auto connection = GCHandler::Subscribe<GCData_Song_Change_Type>(
            [&](GCData_Song_Change_Type&) { ++calls; });
        EXPECT_TRUE(GCHandler::HasHandler<GCData_Song_Change_Type>());
        GCHandler::Handler(reply);
    }
    GCHandler::Handler(reply);
    EXPECT_EQ(calls, 1);
    // The handler table outlives the test, so it is emptied for the next one.
    GCHandler::Clear();
}

TEST(GCHandlerTest, HandlersRunInRegistrationOrderUntilRemoved) {
    std::vector<int> calls;
    GCHandler::AddHandler<GCData_Rank>([&](GCData_Rank&) { calls.push_back(1); });
    // A null handler is accepted and skipped; it neither crashes the dispatch nor disturbs the
    // order of the others.
    GCHandler::AddHandler<GCData_Rank>(nullptr);
    GCHandler::AddHandler<GCData_Rank>([&](GCData_Rank&) { calls.push_back(2); });
    GCData_Rank reply;
    GCData_Next_Pass other;
    GCHandler::Handler(reply);
    // Nothing is registered for this type, so the call has no effect.
    GCHandler::Handler(other);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    GCHandler::RemoveHandler<GCData_Rank>();
    GCHandler::Handler(reply);
    EXPECT_EQ(calls.size(), 2u);
    GCHandler::Clear();
}

TEST_F(GameNetTest, OneAddressListAlwaysChoosesItsAddressAndASecondManagerGoes) {
    std::vector<std::string> one{"http://only.example"};
    for (int i = 0; i < 5; ++i) {
        // The list form picks one of its addresses; with a single entry the result must be the
        // same on each call.
        GameNetWorkManager::SetUrl(std::span<const std::string>(one));
        EXPECT_EQ(GameNetWorkManager::Url(), "http://only.example");
    }
    LogCapture log;
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<GameNetWorkManager>();
    // The second manager gives way within this frame: its whole game object goes, and Instance()
    // still returns the first.
    engine.Step(1.f / 60);
    // The text is matched exactly as it is logged, spelling included.
    EXPECT_TRUE(log.Contains("tow manager is exists delete the second"));
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(GameNetWorkManager::Instance(), manager);
}

TEST_F(GameNetTest, ChangeServerURLStepsThroughTheListAndWraps) {
    std::vector<std::string> list{"http://a.example", "http://b.example", "http://c.example"};
    GameNetWorkManager::SetUrl(std::span<const std::string>(list));
    auto at = std::find(list.begin(), list.end(), GameNetWorkManager::Url());
    ASSERT_NE(at, list.end());
    // The list form may start at any entry, so the expected addresses are counted from the one it
    // chose.
    size_t start = size_t(at - list.begin());
    // Four steps over three addresses pass the end in any case: from index 1 they visit 2, 0, 1
    // and 2.
    for (size_t step = 1; step <= 4; ++step) {
        GameNetWorkManager::ChangeServerURL();
        EXPECT_EQ(GameNetWorkManager::Url(), list[(start + step) % list.size()]);
    }
    std::vector<std::string> one{server.BaseUrl()};
    GameNetWorkManager::SetUrl(std::span<const std::string>(one));
    GameNetWorkManager::ChangeServerURL();  // a one-address list stays where it is
    EXPECT_EQ(GameNetWorkManager::Url(), server.BaseUrl());

    // An address set directly is not part of a list to step through, so changing the server leaves
    // it in place.
    GameNetWorkManager::SetUrl("http://direct.example");
    GameNetWorkManager::ChangeServerURL();
    EXPECT_EQ(GameNetWorkManager::Url(), "http://direct.example");
}

TEST(CGSendTest, HasNoFields) {
    GameNet::CGSend record;
    EXPECT_EQ(engine::Json::Write(record), "{}");
}

}  // namespace

TEST(NetworkManagerThreadsTest, KeptThreadsStopCooperativelyAndAreLogged) {
    using ZKFramework::NetworkManager;
    std::atomic<int> running{0};
    // Loops until asked to stop, then lowers the counter; the counter thus tells how many worker
    // bodies are still inside.
    auto worker = [&running](std::stop_token stop) {
        ++running;
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --running;
    };
    int first = NetworkManager::StartThread(worker);
    int second = NetworkManager::StartThread(worker);
    // Returns at once, so it takes an id but soon no longer counts as open.
    int quick = NetworkManager::StartThread([](std::stop_token) {});
    EXPECT_EQ(second, first + 1);
    auto waitFor = [](auto condition) {
        // Polls for at least four seconds before giving up, since the threads run on real time.
        for (int i = 0; i < 4000 && !condition(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    };
    // Waits until both workers are running and the quick thread has dropped out of the count, so
    // that the stop below meets exactly two threads.
    ASSERT_TRUE(waitFor([&] { return running == 2 && NetworkManager::OpenThreadCount() == 2; }));

    LogCapture log;
    NetworkManager::StopCurThread();
    // The logged text says that a thread is closed, followed by its id.
    EXPECT_TRUE(log.Contains("关闭一个线程" + std::to_string(first)));
    EXPECT_TRUE(log.Contains("关闭一个线程" + std::to_string(second)));
    EXPECT_FALSE(log.Contains("关闭一个线程" + std::to_string(quick)));  // it had returned
    ASSERT_TRUE(waitFor([&] { return NetworkManager::OpenThreadCount() == 0; }));
    // Safe to check at once only because a thread counts as open until its body has returned.
    EXPECT_EQ(running, 0);

    LogCapture again;
    NetworkManager::StopCurThread();  // nothing left to stop
    EXPECT_FALSE(again.Contains("关闭一个线程"));
    NetworkManager::Reset();
}
