// The strategy-"A" envelope against the fake red-packet server: the login it takes from the
// registration (or asks for), the offers as the quiz reports answers, opening, the intervals
// and counters, and the fail settlement's wait for its close.
#include "RedEnvelopeTestSupport.h"

namespace envelopetest {
namespace {

namespace prefs = engine::PlayerPrefs;

constexpr const char* kLookAd = "/look/ad/v2";
constexpr const char* kCash = "/cash/v2";
constexpr const char* kLogin = "/login/v2";
constexpr const char* kRecord = "/cash/record/v2";

TEST_F(RedEnvelopeTest, TheRegistrationsRecordLogsInUnderThePlayersIdAndShowsTheBalance) {
    RedEnvelopeManager& e = Start(LoginRecord(1.5));
    EXPECT_EQ(host.Count("onInitSuccess"), 1);
    EXPECT_EQ(CGBase::UserId(), kPlayerId);
    // The balance is kept under the player's id, never under a fresh install's "0".
    EXPECT_FLOAT_EQ(prefs::GetFloat(std::to_string(kPlayerId) + "PlayerMoney", 0), 1.5f);
    EXPECT_FALSE(prefs::HasKey("0PlayerMoney"));
    EXPECT_TRUE(Active("GetCash"));
    EXPECT_FALSE(Active("GetAD"));
    EXPECT_EQ(TextOf("GetCash/CashNum/Text"), "1.5元");
    EXPECT_TRUE(red.RequestsTo(kLogin).empty());
    // The wait and the ten pumps after it leave time for the record reply to be handled, so the
    // hidden button below reflects that reply and not one still pending.
    ASSERT_TRUE(Sent(kRecord, 1));
    Pump(10);
    EXPECT_FALSE(Active("CashRecordBtn")) << "no withdrawal yet: no record";
    EXPECT_TRUE(e.isInit);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(RedEnvelopeTest, ARegistrationWithoutARecordAsksForTheLogin) {
    // Scripted ahead of Start because the login request is already on the server's list when Start
    // returns. The braces hold the status, the body and the reply delay, here none.
    red.Script(kLogin, {200, LoginRecord(2.25, true), {}});
    RedEnvelopeManager& e = Start("");
    ASSERT_EQ(red.RequestsTo(kLogin).size(), 1u);
    EXPECT_EQ(host.Count("onInitSuccess"), 1);
    EXPECT_TRUE(e.isHaveRedCash());
    EXPECT_TRUE(Active("GetAD")) << "a waiting packet shows the shaking icon";
    EXPECT_FALSE(Active("GetCash"));
    EXPECT_FLOAT_EQ(e.playerMoney, 2.25f);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(RedEnvelopeTest, AMissingRecordReadsAsNoPacketUntilTheLogin) {
    // The 300 ms delay holds open the gap between isInit and isLoginSuccess. The set-up steps are
    // written out instead of calling Start so that the test can look at the envelope inside that
    // gap.
    red.Script(kLogin, {200, LoginRecord(0, true), std::chrono::milliseconds(300)});
    red.ScriptRegister("A", "");
    GlobalRedPacketManager::Init();
    envelope = RedEnvelopeManager::Create();
    RedPacketGlobalConfig::InitConfig(&host);
    ASSERT_TRUE(PumpUntil([this] { return envelope->isInit; }));
    EXPECT_FALSE(envelope->isHaveRedCash());
    // False tells the caller that no envelope was offered. With a waiting packet the same call
    // returns true and shows the WaitOpen panel.
    EXPECT_FALSE(envelope->CheckRedPacketNew([] {}));
    ASSERT_TRUE(PumpUntil([this] { return envelope->isLoginSuccess; }));
    EXPECT_TRUE(envelope->isHaveRedCash());
}

TEST_F(RedEnvelopeTest, TheFirstAnswerAsksAndAPacketShowsTheWaitOpenPanelWithTheNewcomerText) {
    RedEnvelopeManager& e = Start(LoginRecord(0));
    red.Script(kLookAd, {200, LookAd(true), {}});
    e.CheckRedPacket(nullptr, nullptr);
    ASSERT_TRUE(Sent(kLookAd, 1));
    EXPECT_EQ(Body(kLookAd)["currentPassedID"], -1);
    ASSERT_TRUE(PumpUntil([this] { return Active("WaitOpen"); })) << Rejections();
    EXPECT_NE(TextOf("WaitOpen/Desc").find("新手专属红包!"), std::string::npos);
    EXPECT_TRUE(Active("Mask"));
    EXPECT_EQ(host.Count("onShowWaitOpen"), 1);
    // Its close button appears after two seconds.
    EXPECT_FALSE(Active("WaitOpen/Close"));
    // The two advances straddle the two-second mark: 1.9 s is still short of it, 2.1 s is past it.
    Advance(1.9f);
    EXPECT_FALSE(Active("WaitOpen/Close"));
    Advance(0.2f);
    EXPECT_TRUE(Active("WaitOpen/Close"));
}

TEST_F(RedEnvelopeTest, OpeningSendsOneCashRequestAndShowsTheAmountAndBalance) {
    RedEnvelopeManager& e = Start(LoginRecord(0, true));
    // The 400 ms delay keeps the first request unanswered while the second tap lands. An immediate
    // reply could close the panel first and the double tap would go untested.
    red.Script(kCash, {200, CashReply("0.3", 0.3, false), std::chrono::milliseconds(400)});
    ASSERT_TRUE(e.CheckRedPacketNew([] {}));
    // A fast double tap: the second finds the first on the wire.
    Advance(0.6f);
    engine::GameObject* open = Find("WaitOpen/OpenBtn");
    // Taps go straight to the UI here, with only two steps between them, to stay well inside the
    // reply delay.
    ASSERT_TRUE(runtime->ui().Tap(open));
    Step(2);
    ASSERT_TRUE(runtime->ui().Tap(open));
    Step(2);
    ASSERT_TRUE(PumpUntil([this] { return Active("HaveOpen"); })) << Rejections();
    Pump(20);
    EXPECT_EQ(red.RequestsTo(kCash).size(), 1u);
    EXPECT_EQ(host.Count("onOpen"), 1);
    EXPECT_EQ(TextOf("HaveOpen/CurrRedNum"), "0.3元");
    EXPECT_EQ(TextOf("HaveOpen/AllRedNum"), "<color=#FDD7AE><size=80>0.3</size></color>");
    // The remainder is counted against 100: a balance of 0.3 leaves 99.70, printed with two
    // decimals.
    EXPECT_EQ(TextOf("HaveOpen/CashTips"), "再赚99.70元即可以提现");
    EXPECT_EQ(prefs::GetInt(RedEnvelopeManager::kOpenAllCountKey, 0), 1);
    EXPECT_TRUE(Active("GetCash")) << "no packet waits any more";
}

TEST_F(RedEnvelopeTest, AnUnansweredOpenIsResentOnlyFiveSecondsAfterTheRequestWithoutAnotherGate) {
    RedEnvelopeManager& e = Start(LoginRecord(1, true));
    // Replies are used in the order scripted, one per request. The first takes 8 s and so is still
    // outstanding when the resend goes out after about 5 s; the second comes at once and is the
    // one that brings up HaveOpen.
    red.Script(kCash, {200, CashReply("0.2", 1.2), std::chrono::milliseconds(8000)});
    red.Script(kCash, {200, CashReply("0.2", 1.2), {}});
    ASSERT_TRUE(e.CheckRedPacketNew([] {}));
    ASSERT_TRUE(Tap("WaitOpen/OpenBtn"));
    ASSERT_TRUE(Sent(kCash, 1));
    Advance(4);
    ASSERT_TRUE(Tap("WaitOpen/OpenBtn"));  // 4.6 s after the request
    Pump(10);
    EXPECT_EQ(red.RequestsTo(kCash).size(), 1u);
    // Another half second takes the total from 4.6 s to beyond 5 s, so the next tap may send
    // again.
    Advance(0.5f);
    ASSERT_TRUE(Tap("WaitOpen/OpenBtn"));
    ASSERT_TRUE(Sent(kCash, 2));
    EXPECT_EQ(host.Count("onOpen"), 1) << "the resend needs no second gate";
    ASSERT_TRUE(PumpUntil([this] { return Active("HaveOpen"); }));
}

TEST_F(RedEnvelopeTest, AnswersWithinTheIntervalAskNothingAndAWaitingPacketIsOfferedOnlySoOften) {
    RedEnvelopeManager& e = Start(LoginRecord(0));
    red.Script(kLookAd, {200, LookAd(false), {}});
    e.CheckRedPacket(nullptr, nullptr);
    ASSERT_TRUE(Sent(kLookAd, 1));
    // Waits for the refusal to be processed and the interval to be 15 before the clock is moved
    // on.
    ASSERT_TRUE(PumpUntil([&] { return e.currRedPacketInterval == 15; }));
    // A balance below 0.5 uses the first interval, after a refusal too.
    for (int i = 0; i < 3; ++i) {
        // The answers fall at about 4, 8 and 12 s after the first request, all inside the 15 s
        // interval. The 4 s added after the loop makes 16 s, and that answer asks again.
        Advance(4);
        e.CheckRedPacket(nullptr, nullptr);
    }
    Pump(10);
    EXPECT_EQ(red.RequestsTo(kLookAd).size(), 1u);
    Advance(4);
    red.Script(kLookAd, {200, LookAd(true), {}});
    e.CheckRedPacket(nullptr, nullptr);
    ASSERT_TRUE(Sent(kLookAd, 2));
    ASSERT_TRUE(PumpUntil([this] { return Active("WaitOpen"); }));
    Advance(2);
    ASSERT_TRUE(Tap("WaitOpen/Close"));
    Advance(0.5f);
    EXPECT_FALSE(Active("WaitOpen"));

    // The packet waits: answers offer it again only 20 s after the last offer.
    Advance(10);
    // About 13 s have passed since the panel was last shown, counting the 2 s before the close, so
    // the packet is held back. The further 8 s make about 21 s, past the limit of 20.
    e.CheckRedPacket(nullptr, nullptr);
    Step(2);
    EXPECT_FALSE(Active("WaitOpen"));
    Advance(8);
    e.CheckRedPacket(nullptr, nullptr);
    Step(2);
    EXPECT_TRUE(Active("WaitOpen"));
    EXPECT_EQ(red.RequestsTo(kLookAd).size(), 2u) << "a waiting packet asks nothing";
}

TEST_F(RedEnvelopeTest, ClosingUnopenedThreeTimesFiresTheCloseEventOnceAndCountsAgain) {
    host.config.redPacketCloseEventNum = 3;
    RedEnvelopeManager& e = Start(LoginRecord(1, true));
    for (int i = 0; i < 4; ++i) {
        // These offers come only about three seconds apart and each must succeed: the 20 s spacing
        // that CheckRedPacket keeps for a waiting packet does not apply to CheckRedPacketNew.
        ASSERT_TRUE(e.CheckRedPacketNew([] {}));
        Advance(2.1f);
        ASSERT_TRUE(Tap("WaitOpen/Close")) << i;
        Advance(0.3f);
    }
    EXPECT_EQ(host.Count("onCloseWaitOpen"), 4);
    EXPECT_EQ(host.Count("onRedPacketCloseCount"), 1);
    // The third close fires the event and puts the count back to 0, so the fourth leaves 1. The
    // default of -5 tells a missing key from a stored 0.
    EXPECT_EQ(prefs::GetInt(RedEnvelopeManager::kCloseCountKey, -5), 1);
    // An open restarts the count.
    e.OpenRedPacket();
    // Read with no pumping in between, so the reset has to happen in the call itself and not when
    // the server replies.
    EXPECT_EQ(prefs::GetInt(RedEnvelopeManager::kCloseCountKey, -5), 0);
}

TEST_F(RedEnvelopeTest, TheOpenEventFiresOnTheThirdOpenAndNeverAgain) {
    host.config.redPacketOpenEventNum = 3;
    RedEnvelopeManager& e = Start(LoginRecord(1));
    for (int i = 0; i < 5; ++i) {
        red.Script(kCash, {200, CashReply("0.1", 1 + 0.1 * (i + 1)), {}});
        e.OpenRedPacket();
        ASSERT_TRUE(Sent(kCash, size_t(i + 1)));
        // Each round waits until its open has been counted before the next begins, so that five
        // separate opens are measured and not overlapping requests.
        ASSERT_TRUE(PumpUntil(
            [&] { return prefs::GetInt(RedEnvelopeManager::kOpenAllCountKey, 0) == i + 1; }));
        EXPECT_EQ(host.Count("onRedPacketOpenCount"), i >= 2 ? 1 : 0) << i;
    }
    // After firing, the event's counter stays at -1, which is what keeps the fourth and fifth
    // opens from firing it again. The total under kOpenAllCountKey goes on to 5.
    EXPECT_EQ(prefs::GetInt(RedEnvelopeManager::kOpenCountKey, 0), -1);
}

TEST_F(RedEnvelopeTest, TheFailSettlementWaitsForTheEnvelopesClose) {
    RedEnvelopeManager& e = Start(LoginRecord(1, true));
    int next = 0;
    ASSERT_TRUE(e.CheckRedPacketNew([&] { ++next; }));
    Advance(1);
    EXPECT_EQ(next, 0);
    red.Script(kCash, {200, CashReply("0.5", 1.5), {}});
    ASSERT_TRUE(Tap("WaitOpen/OpenBtn"));
    ASSERT_TRUE(PumpUntil([this] { return Active("HaveOpen"); }));
    EXPECT_EQ(next, 0) << "opening is not closing";
    ASSERT_TRUE(Tap("HaveOpen/Close"));
    // The callback has run by the time the tap returns; the mask is checked only after a further
    // half second.
    EXPECT_EQ(next, 1);
    Advance(0.5f);
    EXPECT_FALSE(Active("Mask"));
    EXPECT_EQ(next, 1) << "once";
}

TEST_F(RedEnvelopeTest, WithdrawingThroughTheAmountPlaneStillEndsTheFailSettlementsWait) {
    RedEnvelopeManager& e = Start(LoginRecord(1, true));
    int next = 0;
    ASSERT_TRUE(e.CheckRedPacketNew([&] { ++next; }));
    red.Script(kCash, {200, CashReply("0.5", 1.5), {}});
    ASSERT_TRUE(Tap("WaitOpen/OpenBtn"));
    ASSERT_TRUE(PumpUntil([this] { return Active("HaveOpen"); }));
    ASSERT_TRUE(Tap("HaveOpen/GetCashBtn"));
    // The amount plane takes over from HaveOpen, and the callback stays pending through the
    // switch. It runs once the plane itself is closed; losing it here would leave the fail
    // settlement waiting for good.
    EXPECT_FALSE(Active("HaveOpen"));
    EXPECT_TRUE(Active("ChosePlane"));
    EXPECT_EQ(next, 0);
    ASSERT_TRUE(Tap("ChosePlane/Close"));
    Advance(0.5f);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(Active("Mask"));
}

TEST_F(RedEnvelopeTest, TheMaskRunsTheOneShotActionsOnceThenTheStandingOnes) {
    RedEnvelopeManager& e = Start(LoginRecord(1, true));
    std::vector<std::string> seen;
    e.AddRedPacketOpenAction([&] { seen.push_back("open"); });
    e.AddRedPacketCloseAction([&] { seen.push_back("close"); });
    // Actions passed with the call replace the standing ones for that showing and are then
    // dropped. The first round therefore records only open1 and close1.
    e.CheckRedPacket([&] { seen.push_back("open1"); }, [&] { seen.push_back("close1"); });
    ASSERT_TRUE(Active("WaitOpen")) << "the first answer offers the waiting packet";
    Advance(2);
    ASSERT_TRUE(Tap("WaitOpen/Close"));
    Advance(0.5f);
    // This call brings no open or close actions of its own, so the second round falls back to the
    // standing pair.
    ASSERT_TRUE(e.CheckRedPacketNew([] {}));
    Advance(2.5f);
    ASSERT_TRUE(Tap("WaitOpen/Close"));
    Advance(0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"open1", "close1", "open", "close"}));
}

TEST_F(RedEnvelopeTest, ACountUpOfSpeedZeroStillEndsAndANewOneStopsTheOld) {
    RedEnvelopeManager& e = Start(LoginRecord(1));
    e.textAnimSpeed = 0;
    e.SetPlayerMoney(3, true);
    // Starts while the count-up to 3 is still pending. If the old one were not stopped, it could
    // go on writing to the same text and leave 3 on screen.
    e.SetPlayerMoney(5, true);
    Advance(1);
    EXPECT_EQ(TextOf("GetCash/CashNum/Text"), "¥5");
    EXPECT_FLOAT_EQ(RedEnvelopeManager::GetPlayerMoney(), 5);
    // 0 only redraws the stored balance.
    e.SetPlayerMoney(0, false);
    // The plain redraw writes a full-width yen sign, whereas the count-up above ends with the
    // narrow one. The strings are compared exactly, so the two are not interchangeable.
    EXPECT_EQ(TextOf("GetCash/CashNum/Text"), "￥5");
    EXPECT_FLOAT_EQ(RedEnvelopeManager::GetPlayerMoney(), 5);
}

TEST_F(RedEnvelopeTest, ASecondInitNeitherLogsInAgainNorChangesTheState) {
    RedEnvelopeManager& e = Start(LoginRecord(1));
    // The record request must already be out before the total is taken, or it would be counted as
    // one caused by the second Init.
    ASSERT_TRUE(Sent(kRecord, 1));
    const size_t requests = red.RequestCount();
    e.Init(&host, GCLogin::Instance);
    // Gives a stray login or record request time to reach the server before the totals are
    // compared.
    Pump(20);
    EXPECT_EQ(host.Count("onInitSuccess"), 1);
    EXPECT_EQ(red.RequestCount(), requests);
}

}  // namespace
}  // namespace envelopetest
