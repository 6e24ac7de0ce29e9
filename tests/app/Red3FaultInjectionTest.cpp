// Thirty strategy-"C" levels against a red-packet server, a game server and a clip host that
// each break a seeded share of their replies: the reward pop-up is closed late or doubled at
// random, an 88 draw and a slot-machine play come along the way. Nothing stalls, every window
// can be closed, and the balance is the last one the server sent well-formed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "fakes/ClipHost.h"
#include "fakes/FakeAdAdapter.h"
#include "fakes/FaultInjector.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowBase.h"
#include "framework/ui/Windows.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

using gametest::GameRun;
using Json = nlohmann::json;
using Fault = fakes::FaultInjector::Fault;

namespace {

using gametest::CashBar;
using gametest::Level;
using gametest::Readable;
using gametest::WaitingLevel;

constexpr const char* kSignKey = "red3-fault-key";
constexpr const char* kToken = "tok-C-FAULT";
constexpr int64_t kPlayerId = 8431;
using gametest::kQuiz;
// The double slash belongs to the path. The handlers, the fault list and LastGoodMoney all compare
// with this same string, so it has to keep this spelling.
constexpr const char* kPassPath = "//b/signature/pass";
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kDouble = "/c/double/reward";
constexpr const char* kDraw = "//c/play/single_draw";
constexpr const char* kReward = "Red3GetRedPacketRewardWindow";
// The run ends when the quiz shows level 31, which means that level 30 has been passed.
constexpr int kLevels = 30;
// Seeds the three injectors and the test's own choices, and is printed at the start so that a
// failing run can be matched to its seed.
constexpr uint32_t kSeed = 20261230;

// Whether a reply carries a balance the game may take over: a finite number from 0 to 10,000,000,
// both ends included. A missing field, a null, the text "1.5" or -1 all fail. The body may be of
// any JSON type, since contains() is false for whatever is not an object.
bool GoodMoney(const Json& body) {
    if (!body.contains("currentMoney")) return false;
    const Json& v = body["currentMoney"];
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 &&
           v.get<double>() <= 1e7;
}

class Red3FaultInjectionTest : public gametest::ServerGameFixture {
protected:
    Red3FaultInjectionTest() : ServerGameFixture("red3-faults", kSignKey) { pauseMs = 2; }
    // Created in the test body before the game opens. LastGoodMoney and FaultLog dereference them,
    // so neither may be called earlier. The outcomes kept by redFaults are the record from which
    // the expected balance is worked out.
    std::shared_ptr<fakes::FaultInjector> redFaults, songFaults, clipFaults;
    // Decides whether a reward pop-up is doubled or closed. It is apart from the injectors, so
    // drawing from it does not change which replies break.
    std::mt19937 choices{kSeed};

    void SetUp() override {
        // Passing level 30 hands out Level(32) as the reserve, so levels past the last one played
        // are needed too.
        ServeFakes(kLevels + 3, kPlayerId, [](Json& c) {
            // So long an interval keeps the checker from offering the slot machine by itself. It
            // then comes exactly once, from PlaySlot.
            c["redPacketConfig"]["red3_888CheckShowInterval"] = 100000;
            c["redPacketConfig"]["red3_888InterVideoMinPiece"] = 0.01;
        });
        // Above the minimum of 0.01 set in the configuration, so the interstitial is worth enough
        // for the slot machine.
        fakes::FakeAdAdapter::Network("fakea").interstitial.price = 0.05;
    }

    // The account: a pass pays 0.25 with 0.10 extra offered, a double-up pays the 0.10, an 88
    // draw 0.50 and a slot play 1.05.
    void ServeAccount() {
        // Travels inside the registration as text, not as a nested object, so it has to be parsed
        // a second time. LastGoodMoney does the same.
        Json record = {{"id", kPlayerId},
                       {"currentMoney", 1.5},
                       {"token", kToken},
                       {"totalPassCount", 0},
                       {"maxPassId", 1},
                       {"playerLevel", 5},
                       {"singleADrawRemainTime", 86400},
                       {"singleBDrawRemainTime", 86400}};
        // ordered_json sends the fields in the order written here, while Json would sort them by
        // name.
        nlohmann::ordered_json registration = {
            {"indulgeState", false},
            {"userType", "C"},
            {"userEntity", record.dump()},
            {"subModuleList", {"red88", "red100"}},
            {"sub_user_type", "C1"},
            {"failTips", ""},
            {"unlockSingleDraw", {{"aDrawUnlockLevel", 1}, {"bDrawUnlockLevel", 1}}}};
        // The reply is a fixed text held by the handler, so a registration repeated after a broken
        // one gets the same account with 1.5 again, whatever the state says by then.
        red.Respond("/register", [text = registration.dump()](const Json&, auto&) {
            return fakes::RedPacketServer::Reply{200, text, {}};
        });
        // Eight areas with the ids 10 to 17, used for both draw tables. The draw below answers
        // with id 13, which is therefore a real area of the ring.
        Json a = Json::array();
        for (int i = 0; i < 8; ++i)
            a.push_back({{"areaId", 10 + i},
                         {"bonusType", 1},
                         {"bonusNum", 0.5},
                         {"desc", "奖" + std::to_string(i)},
                         {"abroadDesc", ""}});
        Json tables = {{"singleADraw", a},
                       {"singleBDraw", a},
                       {"constants",
                        {{"maxSingle88DrawCount", 30},
                         {"maxSingle100DrawCount", 20},
                         {"maxDownRedCount", 20},
                         {"maxCapsuleCount", 3}}}};
        red.Respond("/c/init/simple_models", [text = tables.dump()](const Json&, auto&) {
            return fakes::RedPacketServer::Reply{200, text, {}};
        });
        // Must equal the currentMoney of the record above, as the replies below count on from
        // here.
        red.SetState({.balance = 1.5, .counts = {}, .claimed = {}});
        // Sums of 0.1 are not exact in binary, so the replies carry the balance rounded to cents
        // while the state keeps the raw sum.
        auto money = [](const fakes::RedPacketServer::State& s) {
            return std::round(s.balance * 100) / 100;
        };
        // The balance and the pass count grow whenever this runs, even if the reply is then broken
        // on its way. The next well-formed reply includes that money: after two passes from 1.5 it
        // says 2.00, whether or not the game saw 1.75.
        red.Respond(kPassPath, [money](const Json& body, fakes::RedPacketServer::State& state) {
            // A pass of level 4 answers with level 5 as the next one and Level(6) in reserve.
            int level = body.value("maxPassId", 1);
            int passes = ++state.counts["passes"];
            state.balance += 0.25;
            Json reply = {{"result", 1},
                          {"redMoney", 0.25},
                          {"gold", 0},
                          {"bonusType", 0},
                          {"nextMultipleRed", 0.1},
                          {"currentMoney", money(state)},
                          {"todayPassCount", passes},
                          {"totalPassCount", passes},
                          {"hadAdShow", 0},
                          {"levelId", level + 1},
                          {"reservePassList", Json::array({Level(level + 2)}).dump()},
                          {"lifeState", 0},
                          {"errorCount", 0},
                          {"singleADrawRemainTime", 86400},
                          {"singleBDrawRemainTime", 86400}};
            return fakes::RedPacketServer::Reply{200, reply.dump(), {}};
        });
        red.Respond(kDouble, [money](const Json&, fakes::RedPacketServer::State& state) {
            state.balance += 0.1;
            Json reply = {{"redMoney", 0.1}, {"bonusType", 0}, {"currentMoney", money(state)}};
            return fakes::RedPacketServer::Reply{200, reply.dump(), {}};
        });
        red.Respond(kDraw, [money](const Json& body, fakes::RedPacketServer::State& state) {
            const int type = body.value("playType", 0);
            // Type 102 is the slot machine, any other type is paid as an 88 draw. The same amount
            // goes into redMoney below, so the two expressions have to stay equal.
            state.balance += type == 102 ? 1.05 : 0.5;
            Json reply = {{"playType", type},
                          {"redMoney", type == 102 ? 1.05 : 0.5},
                          {"currentMoney", money(state)},
                          {"singleASurplusCount", 0},
                          {"todayUsedSingleACount", 1},
                          {"totalUseSingleACount", 1},
                          {"singleACurrentMoney", 0.5},
                          {"resultAList", Json::array({{{"areaId", 13},
                                                        {"bonusType", 1},
                                                        {"bonusNum", 0.5},
                                                        {"desc", "红包"},
                                                        {"abroadDesc", ""}}})
                                              .dump()}};
            return fakes::RedPacketServer::Reply{200, reply.dump(), {}};
        });
        songs.Respond(kSongPath, [this](const std::string&) {
            // Resumes after the last pass the server has counted: level 1 with no passes, level 5
            // after four. A game that lost the reply to its pass and reloads thus moves on instead
            // of playing that level again.
            const int at = std::max(1, red.GetState().counts["passes"] + 1);
            return fakes::GameServer::Reply{
                200,
                Json{{"levelId", at},
                     {"reservePassList", Json::array({Level(at), Level(at + 1)}).dump()},
                     {"lifeState", 0},
                     {"configMaxPassCount", 100}}
                    .dump(),
                {}};
        });
    }

    static bool Shown(const std::string& name, const std::string& path) {
        return WindowActive(name, path);
    }
    static constexpr const char* kRetry =
        "Windows(Clone)/TipsWindow(Clone)/Panel/NextError/NextBtn";
    // The windows that stop the main loop from answering. A name added here needs its own branch
    // in ClosePopUps, or the loop would spin on a window nobody closes.
    static constexpr const char* kPopUps[] = {kReward, "Red2GetADRewardWindow",
                                              "Red3GetTenRewardWindow", "Red3Get88Window",
                                              "Red3TigerWheelWindow"};
    static bool PopUpOpen() {
        for (const char* name : kPopUps)
            if (Window(name)) return true;
        return GameRun::Active(kRetry);
    }
    // Closes what is open; false when a window would not close.
    bool ClosePopUps() {
        // The order matters: doubling the reward may bring up the window handled next, and the
        // prize window of a draw is dealt with before the 88 window it came from. The steps read
        // the state afresh, so one call may close several.
        if (GameRun::Active(kRetry)) game.Tap(kRetry);
        if (Window(kReward)) {
            // The close buttons come late. The result is not checked here, because the taps below
            // find out whether one is there.
            PumpUntil(
                [] {
                    return Shown(kReward, "Panel/DelayCloseBtn") ||
                           Shown(kReward, "Panel/NormalCloseBtn");
                },
                4);
            // choices() stands first so that each reward window uses up one random number, whether
            // its double button shows or not. With the operands swapped, a hidden button would
            // shift all later choices.
            const bool doubleUp = choices() % 2 == 0 && Shown(kReward, "Panel/DoubleBtn");
            if (doubleUp) {
                TapInWindow(kReward, "Panel/DoubleBtn");
                // Longer than the five-second time-out of a request. If the double-up fails, the
                // window is still open and gets closed below like any other.
                PumpUntil([] { return !Window(kReward); }, 7);
            }
            if (Window(kReward) && !TapInWindow(kReward, "Panel/DelayCloseBtn"))
                TapInWindow(kReward, "Panel/NormalCloseBtn");
            if (!PumpUntil([] { return !Window(kReward); }, 3)) return false;
        }
        // This one closes by itself, so it is only waited for and never tapped.
        if (Window("Red2GetADRewardWindow") &&
            !PumpUntil([] { return !Window("Red2GetADRewardWindow"); }, 4))
            return false;
        if (Window("Red3GetTenRewardWindow")) {
            PumpUntil([] { return Shown("Red3GetTenRewardWindow", "Panel/ConfirmBtn"); }, 2);
            game.Frames(25);  // its opening
            TapInWindow("Red3GetTenRewardWindow", "Panel/ConfirmBtn");
            if (!PumpUntil([] { return !Window("Red3GetTenRewardWindow"); }, 3)) return false;
        }
        if (Window("Red3Get88Window")) {
            // Its close waits for a spin or a request: at most the spin and the time-out.
            PumpUntil(
                [this] {
                    // Taps again at each poll until a tap has really closed the window, as one
                    // that comes too early leaves it open. How the wait ended is not looked at;
                    // the check after it is what decides.
                    return TapInWindow("Red3Get88Window", "Panel/CloseBtn") &&
                           !Window("Red3Get88Window");
                },
                12);
            if (Window("Red3Get88Window")) return false;
        }
        if (Window("Red3TigerWheelWindow")) {
            PumpUntil(
                [this] {
                    // After a play the window may go by itself, which counts just like a
                    // successful tap.
                    return !Window("Red3TigerWheelWindow") ||
                           TapInWindow("Red3TigerWheelWindow", "Panel/DelayCloseBtn/All/CloseBtn");
                },
                20);
            if (!PumpUntil([] { return !Window("Red3TigerWheelWindow"); }, 2)) return false;
        }
        game.Frames(30);  // the exits
        return true;
    }
    void Draw88() {
        // Without a tappable icon the draw is dropped for this run, as the caller has already set
        // its flag. The check for requests at the end of the test would then fail.
        if (!TapInWindow("Red3AutoWindow", "Content/Red388IconPlane/MainBtn")) return;
        PumpUntil([] { return Window("Red3Get88Window") != nullptr; }, 2);
        game.Frames(20);
        TapInWindow("Red3Get88Window", "Panel/Ring/Center/StartBtn");
        // Ends with the prize window or after nine seconds, since a broken reply brings no prize.
        // Whatever is open by then is left to ClosePopUps.
        PumpUntil([] { return Window("Red3GetTenRewardWindow") != nullptr; }, 9);
    }
    void PlaySlot() {
        // Opened by name, as the checker's interval is set too long for it to appear alone.
        vumo::uiframework::Windows::Open("Red3TigerWheelWindow");
        game.Frames(20);
        TapInWindow("Red3TigerWheelWindow", "Panel/StartBtn");
        PumpUntil([] { return !Window("Red3TigerWheelWindow"); }, 12);
    }

    // The balance of the last reply that reached the game well-formed and that the game takes.
    double LastGoodMoney() const {
        // Goes through the outcomes in order, and each acceptable one replaces the amount before
        // it, so the last one wins. Its conditions mirror what the game accepts: a change there
        // needs the same change here.
        double money = 0;
        for (const auto& o : redFaults->Outcomes()) {
            Json body;
            if (!Readable(o, body)) continue;
            if (o.path == "/register" && body.contains("userEntity") &&
                body["userEntity"].is_string()) {
                // Parsing without exceptions: text cut short gives a discarded value, which is no
                // object and is skipped.
                Json record = Json::parse(body["userEntity"].get<std::string>(), nullptr, false);
                if (record.is_object() && GoodMoney(record)) money = record["currentMoney"];
            }
            if (o.path == kPassPath && GoodMoney(body)) money = body["currentMoney"];
            // A double-up counts only with a positive numeric redMoney and a bonusType other than
            // 1; a missing bonusType passes. GoodMoney has to come first, because it is true for
            // objects only and value() throws on anything else.
            if (o.path == kDouble && GoodMoney(body) &&
                body.value("redMoney", Json()).is_number() && body["redMoney"].get<double>() > 0 &&
                body.value("bonusType", Json()) != 1)
                money = body["currentMoney"];
            if (o.path == kDraw && GoodMoney(body)) {
                // A draw reply whose playType is missing or damaged leaves the balance as it was,
                // however sound its currentMoney looks.
                const Json type = body.value("playType", Json());
                if (type == 100 || type == 102) money = body["currentMoney"];
            }
        }
        return money;
    }
    std::string FaultLog() const {
        std::string log = "open:";
        for (const char* name : kPopUps)
            if (Window(name)) log += std::string(" ") + name;
        log += "; ";
        // The list holds pointers to the shared pointers, hence the two stars to reach the
        // injector.
        for (const auto* f : {&redFaults, &songFaults, &clipFaults})
            log += gametest::BrokenReplies(**f);
        return log;
    }
};

TEST_F(Red3FaultInjectionTest, ThirtyLevelsWithDrawsThroughBrokenRepliesKeepTheLastGoodBalance) {
    std::cout << "[ seed   ] " << kSeed << "\n";
    const auto started = std::chrono::steady_clock::now();
    // Both servers and the clip host get the same settings: three replies in ten are meant to
    // break, with no more than three delays per injector. The time-out given here is the one the
    // waits in this test have to outlast.
    auto options = [](std::set<std::string> paths) {
        return fakes::FaultInjector::Options{.seed = kSeed,
                                             .share = 0.3,
                                             .paths = std::move(paths),
                                             .maxDelays = 3,
                                             .clientTimeout = std::chrono::milliseconds(5000),
                                             .kinds = {}};
    };
    redFaults = std::make_shared<fakes::FaultInjector>(
        options({"/register", "/c/init/simple_models", kPassPath, kDouble, kDraw}));
    songFaults = std::make_shared<fakes::FaultInjector>(options({kSongPath}));
    clipFaults = std::make_shared<fakes::FaultInjector>(options({}));
    // Attached before the game opens, so the very first registration and the tables can already
    // come back broken.
    red.InjectFaults(redFaults);
    songs.InjectFaults(songFaults);
    clips.InjectFaults(clipFaults);
    ServeAccount();
    Open();
    ASSERT_TRUE(game.EnterMainScene());

    // Level 0 is below any real level, so the first one shown always counts as progress.
    int attempts = 0, level = 0;
    bool drew88 = false, playedSlot = false;
    while (level <= kLevels) {
        // The limit is 450 turns, fifteen per level. Turns that only close a window or miss a tap
        // count too, so this catches a loop that stays busy without getting on.
        ASSERT_LT(++attempts, kLevels * 15) << "at level " << level << "; faults: " << FaultLog();
        ASSERT_TRUE(ClosePopUps())
            << "a window would not close at level " << level << "; faults: " << FaultLog();
        ASSERT_TRUE(PumpUntil([] { return WaitingLevel() > 0 || PopUpOpen(); }, 30))
            << "stalled after level " << level << "; faults: " << FaultLog();
        // A pop-up ends the turn, and the next one starts by closing it. Answering underneath it
        // would not work.
        if (PopUpOpen()) continue;
        const int shown = WaitingLevel();
        // The level may jump by more than one when replies were lost, but it must never fall back.
        if (shown != level) {
            EXPECT_GE(shown, level) << "levels only move on";
            level = shown;
            if (level > kLevels) break;
        }
        // At least 10, not exactly 10, because that level may be skipped. The flag is set before
        // the draw, so it is tried once even if it fails.
        if (level >= 10 && !drew88) {
            drew88 = true;
            Draw88();
            continue;
        }
        if (level >= 20 && !playedSlot) {
            playedSlot = true;
            PlaySlot();
            continue;
        }
        // The button moves on with the turns: turn 7 taps answer 1, turn 8 answer 2, turn 9 answer
        // 0. Right and wrong answers both occur, and a level answered wrongly meets another button
        // later.
        if (!game.Tap(std::string(kQuiz) + "/Answers/Answer" + std::to_string(attempts % 3) +
                      "/Button"))
            continue;
        // Twelve seconds outlast the request time-out, so even a reply that never arrives has to
        // end in a verdict or a reload.
        ASSERT_TRUE(PumpUntil([] { return !SongManager::Instance()->AwaitingVerdict(); }, 12))
            << "no verdict nor reload at level " << level;
    }
    EXPECT_GT(level, kLevels);
    ASSERT_TRUE(ClosePopUps());
    // Looks at the requests and not at the prizes, as the replies to the draws may have been
    // broken.
    EXPECT_FALSE(red.RequestsTo(kDraw).empty()) << "the draws went out";
    // Late replies land, then the bar counts up to the last good balance.
    LandInFlight({redFaults.get()});
    // A late reply can still open a pop-up, so they are closed once more. The expected balance is
    // worked out only after that, when both the game and the outcome list have everything.
    ASSERT_TRUE(ClosePopUps());
    const double want = LastGoodMoney();
    auto* login = vumo::cashRedPacket::GlobalRedPacketManager::Instance()->gcNewLogin.get();
    ASSERT_NE(login, nullptr);
    // Half a cent of tolerance, enough for rounding but not for a missed payment.
    EXPECT_NEAR(login->currentMoney, want, 0.005) << FaultLog();
    EXPECT_NEAR(vumo::cashRedPacket::CGBase::GetPlayerMoney(), want, 0.005);
    const std::string bar = engine::Format("{0:F2}", want) + "元";
    // The wait may run out without failing; the comparison below then reports the text the bar
    // really shows.
    PumpUntil([&] { return CashBar() == bar; }, 6);
    EXPECT_EQ(CashBar(), bar) << FaultLog();
    std::cout << "[ faults ] " << FaultLog() << "\n[ time   ] "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s, " << attempts << " attempts\n";
}

}  // namespace
