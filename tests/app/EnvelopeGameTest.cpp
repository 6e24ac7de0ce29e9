// The song quiz of a strategy-"A" player, driven end to end through the real game on the manual
// clock against the fake servers: the registration and login, the envelope's offers as the
// player answers, opening (the first for free, later ones behind the "OpenRed" video), the
// intervals and counters, and the fail settlement that waits for the envelope.
#include "app/StrategyAGame.h"
#include "engine/render/HtmlColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <cmath>

namespace strategya {
namespace {

using EnvelopeGameTest = StrategyAGame;

// The record handed to StartToFirstLevel arrives with the registration reply, so the balance of
// 1.5 must reach both the cash label and the saved preferences without any login request.
TEST_F(EnvelopeGameTest, AFreshInstallRegistersStartsTheQuizAndShowsTheBalance) {
    StartToFirstLevel(LoginRecord(1.5, false));
    EXPECT_EQ(red.RequestsTo("/register").size(), 1u);
    EXPECT_TRUE(red.RequestsTo("/login/v2").empty()) << "the registration brought the record";
    EXPECT_TRUE(Shows("GetCash"));
    EXPECT_EQ(EnvelopeText("GetCash/CashNum/Text"), "1.5元");
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(std::to_string(kPlayerId) + "PlayerMoney"), 1.5f);
    // The money key starts with the player's id, so a key starting with 0 would mean the balance
    // had been saved before the registered id was in place.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("0PlayerMoney"));
    EXPECT_EQ(Json::parse(songs.Requests().at(0).body)["userID"], kPlayerId);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(EnvelopeGameTest, ARegistrationWithoutARecordSendsTheLoginAndStillStarts) {
    // Scripted before the start, because the start itself sends this request and the balance of
    // 0.8 can only come from its reply.
    red.Script("/login/v2", {200, LoginRecord(0.8, false), {}});
    StartToFirstLevel("");
    ASSERT_EQ(red.RequestsTo("/login/v2").size(), 1u);
    EXPECT_EQ(EnvelopeText("GetCash/CashNum/Text"), "0.8元");
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(EnvelopeGameTest, TheFirstAnswerAsksForAPacketAndOpeningIsFreeOnceThenBehindTheVideo) {
    StartToFirstLevel(LoginRecord(0, false));
    // Held by reference, so the show counts read further down reflect what the game has done by
    // then.
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    red.Script(kPassPath, {200, PassReply(1, 2), {}});
    red.Script(kLookAd, {200, Json{{"hasRedPacket", true}}.dump(), {}});
    // The first argument is what this packet pays, the second the balance after it. The 300 ms
    // delay keeps the request in flight while the second tap arrives.
    red.Script(kCash, {200, CashReply("0.3", 0.3), std::chrono::milliseconds(300)});
    ASSERT_TRUE(AnswerWith(1));
    ASSERT_TRUE(PumpUntil([&] { return !red.RequestsTo(kLookAd).empty(); }, 2));
    EXPECT_EQ(Json::parse(red.RequestsTo(kLookAd).at(0).body)["currentPassedID"], -1);
    ASSERT_TRUE(PumpUntil([] { return Shows("WaitOpen"); }, 3)) << Rejections();
    EXPECT_NE(EnvelopeText("WaitOpen/Desc").find("新手专属红包!"), std::string::npos);
    EXPECT_FALSE(Shows("WaitOpen/Close"));
    // The envelope appears without its close button, which is there once two seconds have passed.
    // A test that closes an unopened envelope has to let that time go by first.
    game.Seconds(2.05f);
    EXPECT_TRUE(Shows("WaitOpen/Close"));

    // The first open is free; a fast second tap sends nothing more.
    ASSERT_TRUE(TapEnvelope("WaitOpen/OpenBtn"));
    // With the cash reply still pending, this tap reaches a button whose first press is not
    // settled. The single cash request counted below shows that it was ignored.
    ASSERT_TRUE(game.runtime->ui().Tap(Envelope("WaitOpen/OpenBtn")));
    game.Frames(2);
    ASSERT_TRUE(PumpUntil([] { return Shows("HaveOpen"); }, 3)) << Rejections();
    // Gives a duplicate request time to turn up before the count is taken.
    Pump(0.5f);
    EXPECT_EQ(red.RequestsTo(kCash).size(), 1u);
    EXPECT_EQ(net.reward.shows, 0);
    EXPECT_EQ(EnvelopeText("HaveOpen/CurrRedNum"), "0.3元");
    EXPECT_EQ(EnvelopeText("HaveOpen/AllRedNum"), "<color=#FDD7AE><size=80>0.3</size></color>");
    ASSERT_TRUE(TapEnvelope("HaveOpen/Close"));
    game.Seconds(0.5f);
    EXPECT_EQ(EnvelopeText("GetCash/CashNum/Text"), "0.3元");
    ASSERT_TRUE(QuizAt(2)) << Rejections();

    // The second open plays the rewarded video first.
    RedEnvelopeManager::Instance()->SetHaveRedCash(true);
    // The packet pays 0.5 on top of the 0.3 already earned, giving the balance of 0.8.
    red.Script(kCash, {200, CashReply("0.5", 0.8), {}});
    ASSERT_TRUE(RedEnvelopeManager::Instance()->CheckRedPacketNew(nullptr));
    ASSERT_TRUE(TapEnvelope("WaitOpen/OpenBtn"));
    EXPECT_EQ(net.reward.shows, 1);
    EXPECT_EQ(net.reward.lastPosition, "OpenRed");
    ASSERT_TRUE(PumpUntil([] { return Shows("HaveOpen"); }, 3)) << Rejections();
    // The count covers the whole test: one request from the free open and one after the video.
    EXPECT_EQ(red.RequestsTo(kCash).size(), 2u);
    EXPECT_EQ(EnvelopeText("HaveOpen/CurrRedNum"), "0.5元");
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(EnvelopeGameTest, AnswersWithinTheFirstIntervalAskNothingAndUnopenedClosesAreCounted) {
    StartToFirstLevel(LoginRecord(0, false));
    // The first ask must find no packet, otherwise an envelope would cover the quiz and the
    // following answers could not be given.
    red.Script(kLookAd, {200, Json{{"hasRedPacket", false}}.dump(), {}});
    red.Script(kPassPath, {200, PassReply(1, 2), {}});
    ASSERT_TRUE(AnswerWith(0));
    ASSERT_TRUE(PumpUntil([&] { return !red.RequestsTo(kLookAd).empty(); }, 2));
    // Two more answers within 15 s ask nothing.
    for (int level = 2; level <= 3; ++level) {
        ASSERT_TRUE(QuizAt(level)) << level;
        game.Seconds(2);
        red.Script(kPassPath, {200, PassReply(1, level + 1), {}});
        ASSERT_TRUE(AnswerWith(0));
    }
    Pump(0.5f);
    EXPECT_EQ(red.RequestsTo(kLookAd).size(), 1u);
    // After it, the next answer asks again; this time a packet waits and goes unopened.
    ASSERT_TRUE(QuizAt(4));
    // The loop spent two seconds on each of two levels and the pump another half, so these 12
    // bring the time since the first ask to at least 16.5 seconds, past the 15-second interval.
    game.Seconds(12);
    red.Script(kPassPath, {200, PassReply(1, 5), {}});
    red.Script(kLookAd, {200, Json{{"hasRedPacket", true}}.dump(), {}});
    ASSERT_TRUE(AnswerWith(0));
    ASSERT_TRUE(PumpUntil([] { return Shows("WaitOpen"); }, 3)) << Rejections();
    EXPECT_EQ(red.RequestsTo(kLookAd).size(), 2u);
    game.Seconds(2.1f);
    ASSERT_TRUE(TapEnvelope("WaitOpen/Close"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RedPacketCloseCount"), 1);
    game.Seconds(0.5f);
    // Closing without opening does not use the packet up, so the same one can be offered again at
    // once.
    ASSERT_TRUE(RedEnvelopeManager::Instance()->CheckRedPacketNew(nullptr));
    game.Seconds(2.1f);
    ASSERT_TRUE(TapEnvelope("WaitOpen/Close"));
    // The second unopened close resets the counter instead of taking it to 2. The check for 1
    // above is what tells this zero from a close that was never counted.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RedPacketCloseCount"), 0) << "the event fired";
}

TEST_F(EnvelopeGameTest, WithRivalsOnTheFailWindowWaitsForTheWaitingPacketToClose) {
    newRivals = true;
    StartToFirstLevel(LoginRecord(1, true));
    red.Script(kPassPath, {200, PassReply(0, 1, 1), {}});
    ASSERT_TRUE(AnswerWith(2));
    ASSERT_TRUE(PumpUntil([] { return Shows("WaitOpen"); }, 5)) << Rejections();
    // Leaves the fail window time to appear, since its absence right after the envelope opened
    // would prove little.
    Pump(1.5f);
    EXPECT_FALSE(Shown(WindowType::GameFailWindow)) << "the envelope comes first";
    game.Seconds(1);
    ASSERT_TRUE(TapEnvelope("WaitOpen/Close"));
    ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::GameFailWindow); }, 3));
}

TEST_F(EnvelopeGameTest, AWithdrawalFromTheQuizPostsTheLimitAndShowsTheBoundAccount) {
    StartToFirstLevel(LoginRecord(120, false));
    // The balance of 120 less the 100 withdrawn leaves 20, which is the surplus this reply reports
    // and the label shows at the end.
    red.Script(
        "/cash/trigger/v2",
        {200, Json{{"isCash", true}, {"surplusCash", 20}, {"uuid", "9f8e7d6c5b4a"}}.dump(), {}});
    ASSERT_TRUE(TapEnvelope("GetCash"));
    ASSERT_TRUE(Shows("ChosePlane"));
    ASSERT_TRUE(TapEnvelope("ChosePlane/List/Item0/Hit"));
    ASSERT_TRUE(TapEnvelope("ChosePlane/GetBtn"));
    ASSERT_TRUE(Shows("FillInfo"));
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"FillInfo/AccountInput", "pay@example.com"},
             {"FillInfo/PhoneInput", "13800138000"},
             {"FillInfo/NameInput", "李四"}})
        Envelope(path)->GetComponent<engine::InputField>()->SetText(text);
    ASSERT_TRUE(TapEnvelope("FillInfo/Submit"));
    ASSERT_TRUE(PumpUntil([] { return Shows("SubInfo"); }, 3)) << Rejections();
    Json body = Json::parse(red.RequestsTo("/cash/trigger/v2").at(0).body);
    EXPECT_EQ(body["cashNum"], 100);
    EXPECT_EQ(body["userID"], kPlayerId);
    EXPECT_EQ(EnvelopeText("SubInfo/AccountText"), "pay@example.com（已绑定）");
    // The displayed id is the first eight characters of the reply's uuid followed by the player
    // id.
    EXPECT_EQ(EnvelopeText("SubInfo/IdText"), "9f8e7d6c" + std::to_string(kPlayerId));
    EXPECT_EQ(EnvelopeText("GetCash/CashNum/Text"), "20元");
    // Closing the panels hands the quiz back.
    ASSERT_TRUE(TapEnvelope("SubInfo/Close"));
    // The plan list is still open beneath the confirmation, so both must be closed, the upper one
    // first, before the mask goes away.
    ASSERT_TRUE(TapEnvelope("ChosePlane/Close"));
    game.Seconds(0.5f);
    EXPECT_FALSE(Shows("Mask"));
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

// The balance the opened packet shows is laid out whole and stands out from the panel under it.
TEST_F(EnvelopeGameTest, TheOpenedPacketShowsTheBalanceReadably) {
    StartToFirstLevel(LoginRecord(0, false));
    red.Script(kPassPath, {200, PassReply(1, 2), {}});
    red.Script(kLookAd, {200, Json{{"hasRedPacket", true}}.dump(), {}});
    // The packet's 0.3 and the balance of 12.5 differ widely, so the text check below cannot pass
    // by showing the wrong one.
    red.Script(kCash, {200, CashReply("0.3", 12.5), {}});
    ASSERT_TRUE(AnswerWith(1));
    ASSERT_TRUE(PumpUntil([] { return Shows("WaitOpen"); }, 3)) << Rejections();
    ASSERT_TRUE(TapEnvelope("WaitOpen/OpenBtn"));
    ASSERT_TRUE(PumpUntil([] { return Shows("HaveOpen"); }, 3)) << Rejections();
    Pump(0.6f);
    ASSERT_EQ(EnvelopeText("HaveOpen/AllRedNum"), "<color=#FDD7AE><size=80>12.5</size></color>");
    auto* balance = Envelope("HaveOpen/AllRedNum")->GetComponent<engine::Text>();
    // A correct string is not enough: text that does not fit can yield no quads at all while the
    // component still holds it.
    EXPECT_FALSE(balance->layout().quads.empty()) << "the balance is drawn, not cut off";
    // Equal sizes mean the layout did not shrink the text to make it fit.
    EXPECT_EQ(balance->layout().fontSizeUsed, balance->fontSize);
    engine::Color ink, panel = Envelope("HaveOpen")->GetComponent<engine::Image>()->color;
    ASSERT_TRUE(engine::ParseHtmlColor("#FDD7AE", ink));
    // Relative luminance as WCAG defines it: each sRGB channel from 0 to 1 is made linear, then
    // weighted by how bright the eye finds it.
    auto luminance = [](engine::Color c) {
        auto lin = [](float v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double a = luminance(ink), b = luminance(panel);
    // The WCAG contrast ratio, lighter over darker, so it does not matter which of the two is the
    // text; 3 is the minimum for large text. The ink's luminance is about 0.73, so the panel's may
    // be at most about 0.21: 0.78 / 0.26 = 3.
    EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3.0);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

}  // namespace
}  // namespace strategya
