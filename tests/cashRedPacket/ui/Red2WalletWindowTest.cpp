// The wallet and the money record: the day row follows the clock-in streak and survives
// refreshes, the cash button leads on to the withdrawal, and the money record lists a scripted
// reply newest first with recycled rows, safely also when the window closed before it came.
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/Red2CashRecordListItem.h"
#include "cashRedPacket/ui/Red2CashRecordWindow.h"
#include "cashRedPacket/ui/Red2WalletWindow.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

namespace Windows = vumo::uiframework::Windows;
using std::chrono::milliseconds;

constexpr const char* kWallet = "Red2WalletWindow";
constexpr const char* kRecord = "Red2CashRecordWindow";
// Children are named by index from 0, so day 5 is found under this prefix plus "4/".
constexpr const char* kDays = "Panel/Clock/GoalList/Content/";
constexpr const char* kRows = "Panel/Body/List/Content/";
// The fake server and the module are both given this key and the package below; the two sides have
// to agree.
constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";

class Red2WalletWindowTest : public Red2UiTest {
protected:
    // The base set-up comes first because Login() needs the manager it creates. One of four passes
    // done gives the progress of 0.25 that the tests expect.
    void SetUp() override {
        Red2UiTest::SetUp();
        host.config.maxSignDay = 50;
        Login().perClockNeedPass = 4;
        Login().todayPassCount = 1;
        Login().currentMoney = 12.3;
        // The last money record is static. Without the reset, a test that waits for it to become
        // non-null would be satisfied by an earlier test's reply.
        GCMoneyRecord::gcMoneyRecord.reset();
    }
    void TearDown() override {
        GCMoneyRecord::gcMoneyRecord.reset();
        Red2UiTest::TearDown();
    }
    // The login values are set before the window opens, so the first build of the day row already
    // uses them. A failed assertion in here only leaves this helper, and the calling test goes on.
    void OpenWallet(int streak, bool hadClock) {
        Login().cumulateClock = streak;
        Login().hadClock = hadClock;
        ASSERT_TRUE(Windows::Open(kWallet));
        Advance(0.3f);
    }
    // Null when the wallet is not open; the tests below use the result directly, so they call this
    // only with the window up.
    Red2WalletWindow* Wallet() {
        return dynamic_cast<Red2WalletWindow*>(GameUIManager::GetInstance()->GetUI(kWallet));
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        return text ? text->text : "<missing>";
    }
    // The lowest day shown in the row (rows are named by their index).
    int FirstShownDay() {
        SameItemListManager* list = Wallet()->dayList();
        // A start value above any real day. It comes back unchanged when no row is bound to data,
        // which makes the comparison fail visibly.
        int first = 1 << 30;
        // Only items bound to an entry count, because an item without data has no day. The index
        // starts at 0, hence the one added.
        for (const auto& item : list->listItems)
            if (item && item->listData) first = std::min(first, item->listData->index + 1);
        return first;
    }
};

TEST_F(Red2WalletWindowTest, TheDayRowFollowsTheStreak) {
    OpenWallet(4, false);
    EXPECT_EQ(FirstShownDay(), 1);
    for (int day = 1; day <= 4; ++day) {
        SCOPED_TRACE(day);
        // Day 1 is row "0/", day 4 is row "3/". These four are completed: they carry the red point
        // and the finish image, but no progress bar.
        std::string row = engine::Str(kDays, day - 1, "/");
        EXPECT_EQ(TextOf(kWallet, row + "DayText"), engine::Str("<size=30>打卡", day, "天</size>"));
        EXPECT_TRUE(Active(kWallet, row + "RedPoint"));
        EXPECT_TRUE(Active(kWallet, row + "HaveFinishImg"));
        EXPECT_FALSE(Active(kWallet, row + "ProgressBg/ProgressValue"));
    }
    // Four days are complete and today's clock-in is still open, so index 4, day 5, is today. It
    // shows the finish image with a progress bar instead of the red point.
    const std::string today = engine::Str(kDays, 4, "/");
    EXPECT_EQ(TextOf(kWallet, today + "DayText"), "5天");
    EXPECT_FALSE(Active(kWallet, today + "RedPoint"));
    EXPECT_TRUE(Active(kWallet, today + "HaveFinishImg"));
    ASSERT_TRUE(Active(kWallet, today + "ProgressBg/ProgressValue"));
    // One pass out of the four needed: 1 / 4 = 0.25. The large bar further down shows the same
    // fraction.
    EXPECT_FLOAT_EQ(Get<engine::Image>(kWallet, today + "ProgressBg/ProgressValue")->fillAmount,
                    0.25f);
    // Index 5 is day 6, the first day not reached yet.
    const std::string later = engine::Str(kDays, 5, "/");
    EXPECT_EQ(TextOf(kWallet, later + "DayText"), "6天");
    EXPECT_FALSE(Active(kWallet, later + "HaveFinishImg"));
    EXPECT_TRUE(Active(kWallet, later + "NoFinishImg"));
    EXPECT_EQ(TextOf(kWallet, "Panel/Clock/ClockTips"),
              "今日未打卡,您已连续打卡<color=#FF0000>4</color>天");
    EXPECT_EQ(TextOf(kWallet, "Panel/Clock/ClockProgressTips"), "1/4首,每天猜够4首自动打卡");
    EXPECT_FLOAT_EQ(Get<engine::Image>(kWallet, "Panel/Clock/ProgressBg/ProgressValue")->fillAmount,
                    0.25f);
    // The balance of 12.3 is always written with two decimals.
    EXPECT_EQ(TextOf(kWallet, "Panel/Balance/BalanceText"), "<size=66>￥</size>12.30");
    // Opening the wallet must be tracked exactly once, even though the window shows several values
    // that can refresh.
    EXPECT_EQ(std::count(events.begin(), events.end(), "OpenWalletWindow"), 1);
}

TEST_F(Red2WalletWindowTest, ALongStreakStartsSixDaysBeforeItsEnd) {
    // The first day shown is the streak minus 6, not below 0, plus 1. A streak of 20 gives 14 + 1
    // = 15, so days 15 to 20 lead the row; 3 and 6 both give 1, and 50 gives 45. Whether today is
    // already clocked in makes no difference to it.
    struct Case {
        int streak;
        bool hadClock;
        int firstDay;
    } cases[] = {{3, false, 1}, {6, true, 1}, {20, false, 15}, {20, true, 15}, {50, true, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        OpenWallet(c.streak, c.hadClock);
        EXPECT_EQ(FirstShownDay(), c.firstDay);
        // Before the clock-in today's day is reached with its progress; after it the next
        // day is not reached yet.
        const int next = c.streak + 1;
        // With a streak of 50 the next day would be 51, beyond the 50 configured days, so there is
        // no row to look at.
        if (next <= 50) {
            std::string row = engine::Str(kDays, next - 1, "/");
            EXPECT_EQ(TextOf(kWallet, row + "DayText"), engine::Str(next, "天"));
            EXPECT_EQ(Active(kWallet, row + "HaveFinishImg"), !c.hadClock);
            EXPECT_EQ(Active(kWallet, row + "ProgressBg/ProgressValue"), !c.hadClock);
        }
        // Each case needs a newly opened wallet, so the old one is closed and given half a second
        // to go away.
        GameUIManager::GetInstance()->CloseAllUI();
        Advance(0.5f);
    }
}

TEST_F(Red2WalletWindowTest, ARefreshWhileOpenKeepsExactlyTheConfiguredDays) {
    OpenWallet(4, false);
    // Taken once the wallet is built, so the comparison below sees only items added by the
    // refreshes.
    const size_t alive = ListPool::Instance().LiveCount();
    for (int streak : {5, 20, 21}) {
        Login().cumulateClock = streak;
        Windows::RefreshAll();  // what every login reply does
        Advance(0.2f);
        SCOPED_TRACE(streak);
        // Still 50 after each refresh: the entries are replaced, not appended to the previous
        // ones.
        EXPECT_EQ(Wallet()->dayList()->listDatas.size(), 50u);
        // Streaks of 5, 20 and 21 give first days of 1, 15 and 16, so the row also has to scroll
        // while the window stays open.
        EXPECT_EQ(FirstShownDay(), std::max(streak - 6, 0) + 1);
        EXPECT_LE(ListPool::Instance().LiveCount(), alive + 2);  // rows are reused
    }
    EXPECT_EQ(TextOf(kWallet, "Panel/Clock/ClockTips"),
              "今日未打卡,您已连续打卡<color=#FF0000>21</color>天");
    // No RefreshAll follows, so the new text must come from the balance change alone.
    Login().SetCurrentMoney(0.5, true);
    EXPECT_EQ(TextOf(kWallet, "Panel/Balance/BalanceText"), "<size=66>￥</size>0.50");
}

TEST_F(Red2WalletWindowTest, NoDaysOrNoNeededCountBuildsNothingAndDividesByNothing) {
    // Set before opening, so the window is built with no days at all and with a needed count of
    // zero.
    host.config.maxSignDay = 0;
    Login().perClockNeedPass = 0;
    OpenWallet(4, false);
    ASSERT_TRUE(IsOpen(kWallet));
    EXPECT_TRUE(Wallet()->dayList()->listDatas.empty());
    EXPECT_TRUE(Wallet()->dayList()->listItems.empty());
    // One pass is done but none is needed; the bar must stay empty rather than show the result of
    // 1 / 0.
    EXPECT_FLOAT_EQ(Get<engine::Image>(kWallet, "Panel/Clock/ProgressBg/ProgressValue")->fillAmount,
                    0.f);
    // A negative number of days is treated like zero and must not turn into a huge list size.
    host.config.maxSignDay = -3;
    Windows::RefreshAll();
    Step();
    EXPECT_TRUE(Wallet()->dayList()->listDatas.empty());
}

TEST_F(Red2WalletWindowTest, TheButtonsCloseTheWalletAndTheCashButtonLeadsOn) {
    OpenWallet(1, false);
    ASSERT_TRUE(Tap(kWallet, "Panel/CashBtn"));
    EXPECT_FALSE(IsOpen(kWallet));
    EXPECT_EQ(std::count(events.begin(), events.end(), "WalletCashBtn"), 1);
    // Lets the closing finish before the same window is opened a second time.
    Advance(0.5f);
    OpenWallet(1, false);
    ASSERT_TRUE(Tap(kWallet, "Panel/Header/BackBtn"));
    EXPECT_FALSE(IsOpen(kWallet));
    EXPECT_EQ(std::count(events.begin(), events.end(), "WalletCloseBtnClick"), 1);
    // After closing the money broadcast reaches nothing.
    Login().SetCurrentMoney(3, true);
    Step();
}

TEST_F(Red2WalletWindowTest, TheOverlayCashButtonOpensTheWallet) {
    // Opened from another window this time, with the login values from SetUp left as they are.
    ASSERT_TRUE(Windows::Open("Red2AutoWindow"));
    ASSERT_TRUE(Tap("Red2AutoWindow", "Content/CashBtn"));
    EXPECT_TRUE(IsOpen(kWallet));
}

// ---- Money record ----

class Red2CashRecordWindowTest : public Red2WalletWindowTest {
protected:
    // The server is a member, so it already exists and has an address when SetUp runs. It also
    // outlives TearDown, where the engine is destroyed.
    void SetUp() override {
        Red2WalletWindowTest::SetUp();
        ConnectTo(server, kKey, kPackage);
    }
    // Entry i (oldest first) of a record of `count`, one hour apart.
    static nlohmann::json Entries(int count) {
        // Five types in rotation. Seen from the newest of 30, entries 29 to 26 have types 3, 24,
        // -2 and 7, and entry 0 has type 1.
        static constexpr int kTypes[] = {1, 7, -2, 24, 3};
        auto list = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"param", 0.5 + i},
                            {"balance", 10.25 + i},
                            {"recordType", kTypes[i % 5]},
                            {"createTime", 1'700'000'000'000LL + i * 3'600'000LL}});
        return list;
    }
    // Must be called before the window opens, because opening it sends the request. The delay is
    // real time, not engine time.
    void ScriptRecord(const nlohmann::json& entries, milliseconds delay = {}) {
        server.Script("/money/record",
                      {200, nlohmann::json{{"moneyRecord", entries}}.dump(), delay});
    }
    Red2CashRecordWindow* Record() {
        return dynamic_cast<Red2CashRecordWindow*>(GameUIManager::GetInstance()->GetUI(kRecord));
    }
    fakes::RedPacketServer server{kKey, kPackage};
};

TEST_F(Red2CashRecordWindowTest, ThirtyEntriesListNewestFirstWithRecycledRows) {
    ScriptRecord(Entries(30));
    // Taken before the window opens, so the difference later counts only the items of this list.
    const size_t before = ListPool::Instance().LiveCount();
    ASSERT_TRUE(Windows::Open(kRecord));
    // The reply comes over a real connection, so frames are pumped with pauses. Record() is tested
    // first because the window may not be available yet.
    ASSERT_TRUE(PumpUntil([&] { return Record() && !Record()->recordList()->listDatas.empty(); }));
    Advance(0.3f);
    // Opening the window must ask for the record once, however many frames went by.
    EXPECT_EQ(server.RequestsTo("/money/record").size(), 1u);
    SameItemListManager* list = Record()->recordList();
    EXPECT_EQ(list->listDatas.size(), 30u);
    // The rows in view and one more have items, no others.
    const size_t shown = list->listItems.size();
    // Rows are taken as 170 high. A view of 1000, for example, would allow from 5 items (1000 /
    // 170 rounded down) to 8 (rounded up, plus 2).
    const float view = list->rectTransform->size().y;
    EXPECT_GE(shown, size_t(view / 170));
    EXPECT_LE(shown, size_t(std::ceil(view / 170)) + 2);
    EXPECT_LT(shown, 30u);
    EXPECT_LE(ListPool::Instance().LiveCount() - before, shown);
    // Newest first: entry 29 on top.
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 0, "/TitleText")), "签到红包");
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 0, "/NumText")), "￥+29.50");
    // Entry 29 has param 0.5 + 29 = 29.50 and balance 10.25 + 29 = 39.25, both shown as money.
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 0, "/BalanceText")), "39.25元");
    // Entry 28 is a gold type, so the fractions are cut off: 28.5 becomes 28 and the balance of
    // 38.25 becomes 38.
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 1, "/NumText")), "<color=#00FF00>金币28</color>");
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 1, "/BalanceText")), "38金币");
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 2, "/TitleText")), "游戏多倍金币");
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 2, "/NumText")), "金币+27");
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 3, "/TitleText")), "提现到账");
    // Entry 26 has type 7, money going out, so it gets the minus sign and the colour.
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 3, "/NumText")),
              "<color=#00FF00>￥-26.50</color>");
    // Scrolling to the end hands the same items to the last rows.
    list->scrollContent->anchoredPosition.y = 170 * 20;
    Step(3);
    EXPECT_LE(list->listItems.size(), shown);
    EXPECT_LE(ListPool::Instance().LiveCount() - before, shown + 1);
    // Row 29 shows entry 0, the oldest. Its text proves that a reused item was filled again for
    // its new row.
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 29, "/NumText")), "￥+0.50");
    EXPECT_EQ(TextOf(kRecord, engine::Str(kRows, 29, "/BalanceText")), "10.25元");
    ASSERT_TRUE(Tap(kRecord, "Panel/Header/BackBtn"));
    EXPECT_FALSE(IsOpen(kRecord));
}

TEST_F(Red2CashRecordWindowTest, EachTypeShowsItsAmountAndBalance) {
    // Types 7 and 3 are money with two decimals; -2 and 24 are gold in whole numbers, cut and not
    // rounded, so 1200.7 reads 1200 and 50.9 reads 50.
    struct Case {
        int type;
        double param, balance;
        const char *num, *balanceText;
    } cases[] = {
        {7, 10, 2.5, "<color=#00FF00>￥-10.00</color>", "2.50元"},
        {-2, 300, 1200.7, "金币+300", "1200金币"},
        {24, 50.9, 80, "<color=#00FF00>金币50</color>", "80金币"},
        {3, 0.3, 1.05, "￥+0.30", "1.05元"},
        {0, 1e300, 1e300, nullptr, "0金币"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The fields are given in the order param, balance, type, time. The text functions are
        // static, so no window is needed.
        MoneyRecordEntity e{c.param, c.balance, c.type, 0};
        // A null num marks the overflow case, where only the balance text is compared.
        if (c.num) {
            EXPECT_EQ(Red2CashRecordListItem::NumText(e), c.num);
            EXPECT_EQ(Red2CashRecordListItem::BalanceText(e), c.balanceText);
        } else {
            // Replaces the type in the table. 1e300 fits no 64-bit integer, so the gold balance
            // must read 0.
            e.recordType = -1;  // an absurd gold amount shows as nothing rather than garbage
            EXPECT_EQ(Red2CashRecordListItem::BalanceText(e), c.balanceText);
        }
    }
}

TEST_F(Red2CashRecordWindowTest, DatesUseChinaTimeOnTheTwelveHourClock) {
    // China is eight hours ahead of UTC, so 16:00 on 4 March is already midnight on the 5th and
    // the date must move too. Month and day are written without leading zeros, the time with them,
    // and nothing marks morning or afternoon.
    struct Case {
        engine::DateTime utc;
        const char* text;
    } cases[] = {
        // 14:05:09 in China is 06:05:09 UTC: afternoon hours count from 1 again.
        {{.year = 2026, .month = 3, .day = 5, .hour = 6, .minute = 5, .second = 9},
         "2026-3-5 02:05:09"},
        {{.year = 2026, .month = 3, .day = 5}, "2026-3-5 08:00:00"},
        // Midnight and noon in China both read 12.
        {{.year = 2026, .month = 3, .day = 4, .hour = 16}, "2026-3-5 12:00:00"},
        {{.year = 2026, .month = 12, .day = 31, .hour = 4, .minute = 59}, "2026-12-31 12:59:00"},
        {{.year = 2026, .month = 3, .day = 5, .hour = 15, .second = 1}, "2026-3-5 11:00:01"},
    };
    for (const Case& c : cases) {
        MoneyRecordEntity e{1, 1, 1, engine::FromUtc(c.utc)};
        EXPECT_EQ(Red2CashRecordListItem::DateText(e), c.text);
    }
}

TEST_F(Red2CashRecordWindowTest, ClosingBeforeASlowReplyKeepsTheRecordAndListsNothing) {
    // The reply is held back for 300 ms of real time, while Step and Tap run their frames without
    // pausing, which leaves room to close the window first.
    ScriptRecord(Entries(3), milliseconds(300));
    ASSERT_TRUE(Windows::Open(kRecord));
    Step(2);
    ASSERT_TRUE(Tap(kRecord, "Panel/Header/BackBtn"));
    EXPECT_FALSE(IsOpen(kRecord));
    // Waits for the static record, since the window that asked for it is gone. The reply must
    // still be stored, with all three entries.
    ASSERT_TRUE(PumpUntil([] { return GCMoneyRecord::gcMoneyRecord != nullptr; }));
    EXPECT_EQ(GCMoneyRecord::gcMoneyRecord->moneyRecord.size(), 3u);
    // Gives a late callback time to act; it must not bring the window back.
    Advance(0.5f);
    EXPECT_FALSE(IsOpen(kRecord));
}

TEST_F(Red2CashRecordWindowTest, AnEmptyOrMissingRecordListsNoRows) {
    // One reply has an empty list, the other lacks the key altogether; both must parse and leave
    // the list empty.
    for (const char* body : {R"({"moneyRecord":[]})", R"({})"}) {
        SCOPED_TRACE(body);
        server.Script("/money/record", {200, body, {}});
        ASSERT_TRUE(Windows::Open(kRecord));
        // Waits for the record and not for rows, because no rows will ever come.
        ASSERT_TRUE(PumpUntil([] { return GCMoneyRecord::gcMoneyRecord != nullptr; }));
        Advance(0.3f);
        EXPECT_TRUE(Record()->recordList()->listDatas.empty());
        EXPECT_TRUE(Record()->recordList()->listItems.empty());
        GameUIManager::GetInstance()->CloseAllUI();
        Advance(0.5f);
        // Without this the second round would find the first round's record and not wait for its
        // own reply.
        GCMoneyRecord::gcMoneyRecord.reset();
    }
}

}  // namespace
}  // namespace red2test
