// Task lists and red points against the fake red-packet server: the login asks for the moment
// sign-ins, each list is stored and announced when its reply arrives, the badges follow the
// lists, the moment sign-in badge follows the clock and the signed ids, and a refused claim
// changes nothing.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"
#include "cashRedPacket/core/ReverseComparer.h"
#include "engine/core/DateTime.h"

namespace rptest {
namespace {

using fakes::RedPacketServer;
using Json = nlohmann::json;
using Kind = Red2RedPointType;

constexpr const char* kListPath = "/new/achieve";  // strategy "B"

Json Tasks(std::initializer_list<int> states) {
    Json list = Json::array();
    int id = 1;
    for (int state : states) list.push_back({{"taskId", id++}, {"state", state}, {"desc", "t"}});
    return list;
}

Json Moments() {
    return Json::array({{{"id", 81}, {"moment", 8}, {"bonusNum", 0.1}},
                        {{"id", 82}, {"moment", 12}, {"bonusNum", 0.2}},
                        {{"id", 83}, {"moment", 20}, {"bonusNum", 0.3}}});
}

int64_t LocalTimeAt(int hour) {
    engine::DateTime t;
    t.year = 2024;
    t.month = 5;
    t.day = 10;
    t.hour = hour;
    t.minute = 30;
    return engine::FromLocal(t);
}

void ClearLists() {
    GCRed2Task::TaskTemplates.clear();
    GCRed2Task::AchieveTemplates.clear();
    GCRed2Task::MomentSignTemplates.clear();
    GCRed2Task::TimeDownTemplates.clear();
}

class RedPacketTaskListTest : public RedPacketTest {
protected:
    RedPacketServer server{kSignKey, kPackage};

    void SetUp() override {
        RedPacketTest::SetUp();
        ClearLists();
        refreshSub = GlobalRedPacketManager::TaskTemplateRefresh.Subscribe(
            [this](const int& type) { refreshed.push_back(type); });
    }
    void TearDown() override {
        refreshSub->Release();
        engine::SetNowOverride(std::nullopt);
        ClearLists();
        RedPacketTest::TearDown();
    }

    // Logged in as strategy "B" without the registration on the wire, holding a login record.
    GlobalRedPacketManager& Ready(const std::string& momentSignList = "[]", int redPoint = 0) {
        GlobalRedPacketManager& manager = StartModule(server.BaseUrl(), false);
        manager.isInit = true;
        manager.isLoginSuccess = true;
        CGBase::SetUserStrategy("B");
        manager.gcNewLogin = std::make_shared<GCNewLogin>();
        manager.gcNewLogin->momentSignList = momentSignList;
        manager.gcNewLogin->redPoint = redPoint;
        return manager;
    }

    std::vector<int> refreshed;
    std::unique_ptr<vumo::uiframework::IRelease> refreshSub;
};

TEST_F(RedPacketTaskListTest, LoginAsksForTheMomentSignInsAndTheirBadgeFollows) {
    engine::SetNowOverride(LocalTimeAt(13));
    server.ScriptRegister("B", R"({"id":7,"currentMoney":1,"token":"tk","redPoint":2,)"
                               R"("momentSignList":"[81]"})");
    server.ScriptTables("B", R"({"cashPage":[]})");
    server.Script(kListPath, {{"type", 3}},
                  {200, Json{{"type", 3}, {"momentSignList", Moments()}}.dump(), {}});
    GlobalRedPacketManager& manager = StartModule(server.BaseUrl());

    ASSERT_TRUE(PumpUntil([&] { return !refreshed.empty(); }));
    Pump(5);
    auto asked = server.RequestsTo(kListPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Json::parse(asked[0].body)["type"], 3);
    EXPECT_EQ(asked[0].Header("token"), "tk");
    EXPECT_EQ(refreshed, std::vector<int>{3});
    ASSERT_EQ(GCRed2Task::MomentSignTemplates.size(), 3u);
    // 13:30: the 12 o'clock entry is open and not signed (81 is).
    EXPECT_EQ(manager.momentCanSignCount, 1);
    ASSERT_TRUE(manager.canSignTemplate);
    EXPECT_EQ(manager.canSignTemplate->id, 82);
    EXPECT_EQ(RedPointCounts::Get(Kind::taskMoment), 1);
    EXPECT_EQ(RedPointCounts::Get(Kind::AllTask), 3);  // the record's 2 and the moment
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
}

// One list arriving: what is stored, what is announced, the badges it sets and the ones it
// leaves alone. Every case starts from task1 = 3, task2 = 4, taskMoment = 1.
struct ListCase {
    std::string name;
    int type;
    Json reply;
    std::function<void(GlobalRedPacketManager&)> request;
    size_t dailyTasks, achievements;
    int task1, task2, task2AndMoment, allTask;
};

class ListArrivalTest : public RedPacketTaskListTest,
                        public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListArrivalTest, StoresItsListAnnouncesItsTypeAndSetsItsBadges) {
    const ListCase& c = GetParam();
    GlobalRedPacketManager& manager = Ready();
    RedPointCounts::Set(Kind::task1, 3);
    RedPointCounts::Set(Kind::task2, 4);
    RedPointCounts::Set(Kind::taskMoment, 1);
    server.Script(kListPath, {{"type", c.type}}, {200, c.reply.dump(), {}});

    c.request(manager);
    ASSERT_TRUE(PumpUntil([&] { return !refreshed.empty(); }));
    Pump(5);

    EXPECT_EQ(refreshed, std::vector<int>{c.type});
    EXPECT_EQ(GCRed2Task::TaskTemplates.size(), c.dailyTasks);
    EXPECT_EQ(GCRed2Task::AchieveTemplates.size(), c.achievements);
    EXPECT_EQ(RedPointCounts::Get(Kind::task1), c.task1);
    EXPECT_EQ(RedPointCounts::Get(Kind::task2), c.task2);
    EXPECT_EQ(RedPointCounts::Get(Kind::task2AndMoment), c.task2AndMoment);
    EXPECT_EQ(RedPointCounts::Get(Kind::AllTask), c.allTask);
    auto asked = server.RequestsTo(kListPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Json::parse(asked[0].body)["type"], c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListArrivalTest,
    ::testing::Values(
        // Two claimable daily tasks: task2 2, achievements untouched.
        ListCase{"DailyTasks",
                 1,
                 {{"type", 1}, {"taskList", Tasks({1, 1, 2, 0})}},
                 [](GlobalRedPacketManager& m) { m.RequestEveryDayTaskInfo(); },
                 4,
                 0,
                 3,
                 2,
                 2 + 1,
                 2 + 3 + 1},
        // Two claimable achievements: task1 2, the daily badges untouched.
        ListCase{"Achievements",
                 2,
                 {{"type", 2}, {"achieveList", Tasks({1, 2, 1})}},
                 [](GlobalRedPacketManager& m) { m.RequestAchieveInfo(); },
                 0,
                 3,
                 2,
                 4,
                 0,
                 2 + 4 + 1},
        // An empty daily list sets no daily badge.
        ListCase{"EmptyDailyTasks",
                 1,
                 {{"type", 1}, {"taskList", Json::array()}},
                 [](GlobalRedPacketManager& m) { m.RequestEveryDayTaskInfo(); },
                 0,
                 0,
                 3,
                 4,
                 0,
                 4 + 3 + 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(RedPacketTaskListTest, ASecondCallResendsTheKeptRequestAndEachReplyIsHandledOnce) {
    GlobalRedPacketManager& manager = Ready();
    server.Respond(kListPath, [](const Json& body, RedPacketServer::State& state) {
        int n = ++state.counts["lists"];
        std::initializer_list<int> first{1}, second{1, 1, 1};
        return RedPacketServer::Reply{
            200,
            Json{{"type", body["type"]}, {"achieveList", Tasks(n == 1 ? first : second)}}.dump(),
            {}};
    });
    manager.RequestAchieveInfo();
    ASSERT_TRUE(PumpUntil([&] { return refreshed.size() == 1; }));
    std::shared_ptr<CGRed2Task> kept = manager.achieveMsg;
    manager.RequestAchieveInfo();
    ASSERT_TRUE(PumpUntil([&] { return refreshed.size() >= 2; }));
    Pump(10);

    EXPECT_EQ(manager.achieveMsg, kept);
    EXPECT_EQ(refreshed, (std::vector<int>{2, 2}));  // one handler, one run per reply
    EXPECT_EQ(GCRed2Task::AchieveTemplates.size(), 3u);
    EXPECT_EQ(RedPointCounts::Get(Kind::task1), 3);
    EXPECT_EQ(server.RequestsTo(kListPath).size(), 2u);
}

TEST_F(RedPacketTaskListTest, EachHandlerTakesOnlyItsOwnList) {
    GlobalRedPacketManager& manager = Ready();
    server.Script(kListPath, {{"type", 1}},
                  {200, Json{{"type", 1}, {"taskList", Tasks({1})}}.dump(), {}});
    server.Script(kListPath, {{"type", 2}},
                  {200, Json{{"type", 2}, {"achieveList", Tasks({1, 1})}}.dump(), {}});
    server.Script(kListPath, {{"type", 3}},
                  {200, Json{{"type", 3}, {"momentSignList", Moments()}}.dump(), {}});
    manager.RequestEveryDayTaskInfo();
    manager.RequestAchieveInfo();
    manager.RequestMomentInfo();
    ASSERT_TRUE(PumpUntil([&] { return refreshed.size() == 3; }));
    Pump(10);

    std::vector<int> sorted = refreshed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GCRed2Task::TaskTemplates.size(), 1u);
    EXPECT_EQ(GCRed2Task::AchieveTemplates.size(), 2u);
    EXPECT_EQ(GCRed2Task::MomentSignTemplates.size(), 3u);
    EXPECT_EQ(RedPointCounts::Get(Kind::task1), 2);
    EXPECT_EQ(RedPointCounts::Get(Kind::task2), 1);
}

// The moment sign-in badge from the stored list, the clock and the record's signed ids.
struct MomentCase {
    std::string name;
    std::string strategy;
    int hour;
    std::string signedIds;  // the record's momentSignList; "none" for no record
    int count;              // momentCanSignCount and taskMoment
    int openId;             // canSignTemplate's id, 0 for none
    bool broadcasts;        // the badges are set at all
};

class MomentBadgeTest : public RedPacketTaskListTest,
                        public ::testing::WithParamInterface<MomentCase> {};

TEST_P(MomentBadgeTest, FollowsTheHourAndTheSignedEntries) {
    const MomentCase& c = GetParam();
    GlobalRedPacketManager& manager = Ready(c.signedIds == "none" ? "[]" : c.signedIds, 2);
    if (c.signedIds == "none") manager.gcNewLogin.reset();
    CGBase::SetUserStrategy(c.strategy);
    GCRed2Task::MomentSignTemplates = {{0.1, 81, 8}, {0.2, 82, 12}, {0.3, 83, 20}};
    RedPointCounts::Set(Kind::task2, 4);
    // Left over from an earlier hour: every refresh starts afresh.
    manager.momentCanSignCount = 1;
    manager.canSignTemplate = MomentSignTemplate{0.1, 81, 8};
    std::vector<Kind> set;
    auto sub =
        RedPointCounts::event.Subscribe([&](const Kind& kind, const int&) { set.push_back(kind); });
    engine::SetNowOverride(LocalTimeAt(c.hour));

    manager.RefreshMomentSignRedPoint();
    sub.Release();

    EXPECT_EQ(manager.momentCanSignCount, c.count);
    EXPECT_EQ(manager.canSignTemplate.has_value(), c.openId != 0);
    if (manager.canSignTemplate) {
        EXPECT_EQ(manager.canSignTemplate->id, c.openId);
    }
    if (!c.broadcasts) {
        EXPECT_TRUE(set.empty());
        return;
    }
    EXPECT_EQ(RedPointCounts::Get(Kind::taskMoment), c.count);
    EXPECT_EQ(RedPointCounts::Get(Kind::task2AndMoment), 4 + c.count);
    EXPECT_EQ(RedPointCounts::Get(Kind::AllTask), 2 + c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, MomentBadgeTest,
    ::testing::Values(MomentCase{"NoonEntryOpenAndUnsigned", "B", 13, "[81]", 1, 82, true},
                      MomentCase{"NoonEntrySigned", "B", 13, "[82]", 0, 0, true},
                      MomentCase{"BeforeTheFirstEntry", "B", 7, "[]", 0, 0, true},
                      MomentCase{"LastEntryOpenUntilMidnight", "B", 23, "[81,82]", 1, 83, true},
                      MomentCase{"StrategyC", "C", 13, "[]", 0, 0, false},
                      MomentCase{"StrategyD", "D", 13, "[]", 0, 0, false},
                      MomentCase{"NoLoginRecord", "B", 13, "none", 0, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST(ReverseComparerTest, PutsClaimableTasksFirstThenOpenThenClaimed) {
    auto task = [](int state, int id) {
        TaskTemplate t;
        t.state = state;
        t.taskId = id;
        return t;
    };
    std::vector<TaskTemplate> sorted =
        ReverseComparer::Sorted({task(2, 1), task(0, 2), task(1, 3), task(0, 4), task(1, 5)});
    std::vector<std::pair<int, int>> order;
    for (const TaskTemplate& t : sorted) order.emplace_back(t.state, t.taskId);
    // Tasks that share a place keep the server's order.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 3}, {1, 5}, {0, 2}, {0, 4}, {2, 1}}));

    ReverseComparer less;
    EXPECT_FALSE(less(task(1, 1), task(1, 2)));
    EXPECT_FALSE(less(task(1, 2), task(1, 1)));
    EXPECT_TRUE(less(task(1, 1), task(7, 2)));   // an unknown state counts as open
    EXPECT_FALSE(less(task(7, 1), task(0, 2)));  // and shares its place
    EXPECT_LT(ReverseComparer::Compare(task(1, 1), task(2, 2)), 0);
    EXPECT_GT(ReverseComparer::Compare(task(2, 1), task(0, 2)), 0);
}

// A moment sign-in or countdown packet claim: what the reply grants, and what the player sees.
struct ClaimCase {
    std::string name;
    Json reply;
    bool shown;    // ApplyClaim: the reward is to be shown
    double money;  // the record's money afterwards (it starts at 1)
    std::vector<std::string> tips;
};

class ClaimTest : public RedPacketTaskListTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, OnlyAGrantedClaimChangesTheBalanceAndShowsTheReward) {
    const ClaimCase& c = GetParam();
    GlobalRedPacketManager& manager = Ready();
    manager.gcNewLogin->currentMoney = 1;
    server.Script("/new/target/reward", {200, c.reply.dump(), {}});
    std::optional<bool> shown;
    std::make_shared<CGRed2GetTaskReward>(4, 9)->SendMessage(5000).OnReply(
        [&](GCRed2GetTaskReward& reply) { shown = reply.ApplyClaim(); });
    ASSERT_TRUE(PumpUntil([&] { return shown.has_value(); }));

    EXPECT_EQ(*shown, c.shown);
    EXPECT_DOUBLE_EQ(manager.gcNewLogin->currentMoney, c.money);
    EXPECT_EQ(tips, c.tips);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimTest,
    ::testing::Values(
        ClaimCase{"Granted", {{"result", true}, {"currentMoney", 1.5}}, true, 1.5, {}},
        ClaimCase{"RefusedWithTip",
                  {{"result", false}, {"currentMoney", 0}, {"tip", "时间未到"}},
                  false,
                  1,
                  {"时间未到"}},
        ClaimCase{"RefusedSilently",
                  {{"result", false}, {"currentMoney", 0}},
                  false,
                  1,
                  {"领取失败，请稍后再试"}},
        ClaimCase{"GrantedWithTip",
                  {{"result", true}, {"currentMoney", 2}, {"tip", "已领取"}},
                  false,
                  2,
                  {"已领取"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rptest
