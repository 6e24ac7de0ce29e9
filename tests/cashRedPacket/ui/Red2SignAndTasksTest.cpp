// The strategy-"B" sign-ins and tasks against the fake red-packet server. The seven-day sign-in:
// the guide hand, one sign-in on opening with the amount and the strip marks, the double-up
// through the video, nothing sent on reopening. The hourly sign-in on a pinned clock and time
// zone: expired, claimable and coming slots, a claim marks its slot and clears the badge, a
// refused claim only toasts. The task window: both lists asked for, the daily ones claimable
// first, a claim sends the task's excelId and rebuilds the rows from the new list.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/Red2TaskWindow.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;
using std::chrono::milliseconds;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kOverlay = "Red2AutoWindow";
constexpr const char* kSign = "/new/signtrigger";
constexpr const char* kDouble = "/new/double/reward";
constexpr const char* kClaim = "/new/target/reward";
constexpr const char* kLists = "/new/achieve";

Json Task(int excelId, int state, double bonus, const std::string& desc) {
    return {{"excelId", excelId}, {"state", state},  {"bonusNum", bonus},          {"bonusType", 0},
            {"desc", desc},       {"targetNum", 10}, {"finishNum", state ? 10 : 4}};
}

class Red2SignAndTasksTest : public Red2UiTest {
protected:
    void SetUp() override {
        Red2UiTest::SetUp();
        const char* tz = std::getenv("TZ");
        oldTz = tz ? tz : "";
        hadTz = tz != nullptr;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ConnectTo(server, kKey, kPackage);
        RedPacketGlobalConfig::tipsHook = [this](const std::string& text) { tips.push_back(text); };
        host.config.red2_isOpenSign = true;
        host.config.red2_isTenCountDownRed = false;
        auto tables = std::make_shared<GCInitModel>();
        for (int d = 1; d <= 7; ++d) tables->newSignPage.push_back({d, 0.1 * d + 0.2});
        GCInitModel::SetGcInitModel(tables);
        GCRed2Task::MomentSignTemplates.clear();
        GCRed2Task::TaskTemplates.clear();
        GCRed2Task::AchieveTemplates.clear();
        Login().totalPassCount = 2;
        Login().currentMoney = 1;
        Login().cumulateSignCount = 1;
    }
    void TearDown() override {
        RedPacketGlobalConfig::tipsHook = nullptr;
        GCRed2Task::MomentSignTemplates.clear();
        GCRed2Task::TaskTemplates.clear();
        GCRed2Task::AchieveTemplates.clear();
        Red2UiTest::TearDown();
        engine::SetNowOverride(std::nullopt);
        if (hadTz)
            ::setenv("TZ", oldTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    bool OpenOverlay() {
        if (!vumo::uiframework::Windows::Open(kOverlay)) return false;
        Step(3);
        return true;
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        engine::Text* text = Get<engine::Text>(window, path);
        return text ? text->text : "<none>";
    }
    static void PinHour(int hour) {
        engine::SetNowOverride(engine::FromUtc({.year = 2026, .month = 3, .day = 4, .hour = hour}));
    }
    fakes::RedPacketServer server{kKey, kPackage};
    std::vector<std::string> tips;
    std::string oldTz;
    bool hadTz = false;
};

TEST_F(Red2SignAndTasksTest, SigningInShowsTheAmountAndMarksAndTheDoubleUpPaysOnce) {
    server.Script(
        kSign,
        {200,
         Json{{"redMoney", 0.3}, {"hadSign", true}, {"cumulateSignCount", 2}, {"currentMoney", 1.3}}
             .dump(),
         milliseconds(50)});
    server.Script(
        kDouble,
        {200, Json{{"currentMoney", 1.6}, {"redMoney", 0.3}, {"bonusType", 0}}.dump(), {}});
    std::vector<std::string> money;
    Subscription changes = RecordMoneyChanges(money);
    ASSERT_TRUE(OpenOverlay());
    const std::string plane = "Content/Red2SignPlane/All";
    ASSERT_TRUE(Active(kOverlay, plane));
    EXPECT_TRUE(Active(kOverlay, plane + "/GuideHand"));
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, plane + "/MainBtn")));
    ASSERT_TRUE(PumpUntil([&] { return Active("Red2SignWindow", "SignSuccess"); }));
    EXPECT_FALSE(Active(kOverlay, plane + "/GuideHand"));
    EXPECT_EQ(server.RequestsTo(kSign).size(), 1u);
    EXPECT_EQ(TextOf("Red2SignWindow", "SignSuccess/Box/Reward"), "+0.30元");
    EXPECT_TRUE(Active("Red2SignWindow", "Panel/Strip/Day0/Bg"));
    EXPECT_TRUE(Active("Red2SignWindow", "Panel/Strip/Day1/Bg"));
    EXPECT_FALSE(Active("Red2SignWindow", "Panel/Strip/Day2/Bg"));
    EXPECT_EQ(TextOf("Red2SignWindow", "Panel/Strip/Day2/Num"), "0.5元");
    EXPECT_EQ(TextOf("Red2SignWindow", "Panel/Progress"), "已经连续签到2天");
    EXPECT_TRUE(Login().hadSign);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.3);
    EXPECT_FALSE(money.empty());

    ASSERT_TRUE(Tap("Red2SignWindow", "SignSuccess/Box/DoubleBtn"));
    ASSERT_TRUE(PumpUntil([&] { return !Active("Red2SignWindow", "SignSuccess/Box/DoubleBtn"); }));
    EXPECT_EQ(host.adPositions, std::vector<std::string>{"DoubleSignReward"});
    auto doubled = server.RequestsTo(kDouble);
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(Json::parse(doubled[0].body)["doubleType"], 1);
    EXPECT_EQ(TextOf("Red2SignWindow", "SignSuccess/Box/Reward"), "+0.60元");
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.6);

    vumo::uiframework::Windows::Close("Red2SignWindow");
    Step(30);
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2SignWindow"));
    Step(30);
    EXPECT_FALSE(Active("Red2SignWindow", "SignSuccess"));
    EXPECT_EQ(server.RequestsTo(kSign).size(), 1u);
}

TEST_F(Red2SignAndTasksTest, ASignInAnsweredAfterTheWindowClosedStillBooksIt) {
    server.Script(
        kSign,
        {200,
         Json{{"redMoney", 0.3}, {"hadSign", true}, {"cumulateSignCount", 2}, {"currentMoney", 1.3}}
             .dump(),
         milliseconds(300)});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2SignWindow"));
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo(kSign).size() == 1; }));
    vumo::uiframework::Windows::Close("Red2SignWindow");
    ASSERT_TRUE(PumpUntil([&] { return Login().hadSign; }));
    EXPECT_EQ(Login().cumulateSignCount, 2);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.3);
}

TEST_F(Red2SignAndTasksTest, TheHourlySlotsExpireOpenAndComeAndAClaimMarksItsSlot) {
    PinHour(13);
    GCRed2Task::MomentSignTemplates = {{0.1, 1, 8}, {0.2, 2, 12}, {0.5, 3, 20}};
    Login().momentSignList = "[]";
    manager->RefreshMomentSignRedPoint();
    ASSERT_EQ(manager->momentCanSignCount, 1);
    server.Script(kClaim, {{"type", 3}},
                  {200,
                   Json{{"result", true},
                        {"bonusNum", 0.2},
                        {"bonusType", 0},
                        {"currentMoney", 1.2},
                        {"momentSignList", "[2]"}}
                       .dump(),
                   milliseconds(100)});
    ASSERT_TRUE(OpenOverlay());
    const std::string slots = "Content/Red2TodaySignPlane/List/";
    EXPECT_EQ(TextOf(kOverlay, slots + "Slot0/Time"), "已过期");
    EXPECT_EQ(TextOf(kOverlay, slots + "Slot1/Time"), "12点领奖");
    EXPECT_EQ(TextOf(kOverlay, slots + "Slot2/Time"), "20点领奖");
    EXPECT_FALSE(Active(kOverlay, slots + "Slot3"));  // three slots from the server
    EXPECT_TRUE(Active(kOverlay, slots + "Slot2/Gift"));
    ASSERT_TRUE(Active(kOverlay, "Content/Red2TodaySignPlane/GetBtn"));
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, "Content/Red2TodaySignPlane/GetBtn")));
    Step();
    runtime->ui().Tap(Find(kOverlay, "Content/Red2TodaySignPlane/GetBtn"));  // pending: ignored
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    auto claims = server.RequestsTo(kClaim);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Json::parse(claims[0].body)["id"], 2);
    EXPECT_EQ(TextOf(kOverlay, slots + "Slot1/Time"), "已领取");
    EXPECT_FALSE(Active(kOverlay, "Content/Red2TodaySignPlane/GetBtn"));
    EXPECT_TRUE(Active(kOverlay, "Content/Red2TodaySignPlane/NoComplete"));
    EXPECT_EQ(manager->momentCanSignCount, 0);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.2);

    // At 21:00 the last slot is open; a new list from the server rebinds the slots.
    PinHour(21);
    GCRed2Task::MomentSignTemplates = {{0.1, 1, 8}, {0.9, 7, 21}};
    Step(int(5.2f * 60));
    EXPECT_EQ(TextOf(kOverlay, slots + "Slot1/Time"), "21点领奖");
    EXPECT_EQ(TextOf(kOverlay, slots + "Slot1/Reward"), "+0.9");
    EXPECT_FALSE(Active(kOverlay, slots + "Slot2"));
    EXPECT_TRUE(Active(kOverlay, "Content/Red2TodaySignPlane/GetBtn"));
}

TEST_F(Red2SignAndTasksTest, ARefusedHourlyClaimChangesNothingAndShowsItsTip) {
    PinHour(13);
    GCRed2Task::MomentSignTemplates = {{0.1, 1, 8}, {0.2, 2, 12}};
    Login().momentSignList = "[]";
    server.Script(
        kClaim,
        {200,
         Json{{"result", false}, {"tip", "已经领取过了"}, {"bonusNum", 0.2}, {"currentMoney", 9}}
             .dump(),
         {}});
    ASSERT_TRUE(OpenOverlay());
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, "Content/Red2TodaySignPlane/GetBtn")));
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }));
    Step(10);
    EXPECT_EQ(tips, std::vector<std::string>{"已经领取过了"});
    EXPECT_FALSE(IsOpen("Red2GetCashRewardWindow"));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1);
    EXPECT_EQ(Login().momentSignList, "[]");
}

TEST_F(Red2SignAndTasksTest, TheTaskWindowListsClaimableFirstAndAClaimRebuildsTheRows) {
    server.Script(kLists, {{"type", 2}},
                  {200,
                   Json{{"type", 2}, {"achieveList", {Task(21, 0, -1, "猜对<b>100</b>首")}}}.dump(),
                   {}});
    server.Script(
        kLists, {{"type", 1}},
        {200,
         Json{{"type", 1},
              {"taskList",
               {Task(1, 2, 0.1, "done"), Task(2, 0, 0.2, "busy"), Task(3, 1, 0.3, "ready")}}}
             .dump(),
         {}});
    server.Script(kClaim, {{"type", 1}},
                  {200,
                   Json{{"result", true},
                        {"bonusNum", 0.3},
                        {"bonusType", 0},
                        {"currentMoney", 1.3},
                        {"hadAdShow", 0}}
                       .dump(),
                   {}});
    server.Script(
        kLists, {{"type", 1}},
        {200,
         Json{{"type", 1},
              {"taskList",
               {Task(1, 2, 0.1, "done"), Task(2, 0, 0.2, "busy"), Task(3, 2, 0.3, "ready")}}}
             .dump(),
         {}});
    ASSERT_TRUE(OpenOverlay());
    ASSERT_TRUE(Active(kOverlay, "Content/Red2TaskIconPlane/MainBtn"));
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, "Content/Red2TaskIconPlane/MainBtn")));
    auto* windows = GameUIManager::Peek();
    ASSERT_TRUE(PumpUntil([&] {
        auto* w = windows->GetUI<Red2TaskWindow>();
        return w && w->task1Items.size() == 1 && !GCRed2Task::TaskTemplates.empty();
    }));
    Red2TaskWindow* window = windows->GetUI<Red2TaskWindow>();
    EXPECT_EQ(window->task1Items[0]->rewardText->text, "100万元");
    EXPECT_EQ(window->task1Items[0]->title->text, "猜对&lt;b>100&lt;/b>首");
    ASSERT_TRUE(Tap("Red2TaskWindow", "Panel/Task2Btn"));
    ASSERT_EQ(window->task2Items.size(), 3u);
    std::vector<int> order;
    for (auto& row : window->task2Items) order.push_back(row->taskTemplate->state);
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
    Red2TaskItem* ready = window->task2Items[0].Get();
    EXPECT_TRUE(ready->getRewardBtn->gameObject().activeSelf());
    EXPECT_TRUE(window->task2Items[2]->haveGetRewardImg->activeSelf());
    ASSERT_TRUE(runtime->ui().Tap(&ready->getRewardBtn->gameObject()));
    runtime->ui().Tap(&ready->getRewardBtn->gameObject());  // pending: ignored
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    ASSERT_TRUE(PumpUntil([&] {
        return window->task2Items.size() == 3 && window->task2Items[0]->taskTemplate->state == 0;
    }));
    auto claims = server.RequestsTo(kClaim);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Json::parse(claims[0].body)["type"], 1);
    EXPECT_EQ(Json::parse(claims[0].body)["id"], 3);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.3);
    ASSERT_EQ(window->task2Items.size(), 3u);
    order.clear();
    for (auto& row : window->task2Items) order.push_back(row->taskTemplate->state);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 2}));
}

TEST_F(Red2SignAndTasksTest, ARefusedTaskClaimShowsItsTipAndNoReward) {
    GCRed2Task::TaskTemplates = {};
    server.Script(kLists, {{"type", 2}},
                  {200, Json{{"type", 2}, {"achieveList", Json::array()}}.dump(), {}});
    server.Script(kLists, {{"type", 1}},
                  {200, Json{{"type", 1}, {"taskList", {Task(3, 1, 0.3, "ready")}}}.dump(), {}});
    server.Script(
        kClaim,
        {200, Json{{"result", false}, {"tip", "任务未完成"}, {"currentMoney", 7}}.dump(), {}});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2TaskWindow"));
    auto* windows = GameUIManager::Peek();
    ASSERT_TRUE(PumpUntil([&] { return !GCRed2Task::TaskTemplates.empty(); }));
    ASSERT_TRUE(Tap("Red2TaskWindow", "Panel/Task2Btn"));
    Red2TaskWindow* window = windows->GetUI<Red2TaskWindow>();
    ASSERT_EQ(window->task2Items.size(), 1u);
    ASSERT_TRUE(runtime->ui().Tap(&window->task2Items[0]->getRewardBtn->gameObject()));
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }));
    Step(10);
    EXPECT_EQ(tips, std::vector<std::string>{"任务未完成"});
    EXPECT_FALSE(IsOpen("Red2GetCashRewardWindow"));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1);
}

}  // namespace
}  // namespace red2test
