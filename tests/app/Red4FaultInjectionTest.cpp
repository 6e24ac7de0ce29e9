// Thirty strategy-"D" levels against servers that break a seeded share of their replies (the
// red-packet server, the game server and the clip host), with the reward pop-ups closed,
// tripled or left to their countdown at random, and a sign-in and a welfare claim along the
// way: the game neither crashes nor stalls, every window it opens can be closed, and the cash
// bar and the welfare points show the last values the server sent well-formed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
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

constexpr const char* kSignKey = "red4-fault-key";
constexpr const char* kToken = "tok-RED4F-5b2d";
constexpr int64_t kPlayerId = 8484;
using gametest::kQuiz;
constexpr const char* kPassPath = "//b/signature/pass";
constexpr const char* kDoublePath = "/d/double/reward";
constexpr const char* kSignPath = "/d/signtrigger";
constexpr const char* kAdPath = "/ad/counting";
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kReward = "Red4GetCashRewardWindow";
// The run ends once level 31 is showing. The reply to level 30 already lists level 32 in its
// reserve list, so the levels served must reach past this number.
constexpr int kLevels = 30;
// Highest amount GoodMoney accepts. Exactly 10,000,000 still counts; a larger one is skipped by
// LastGoodValues and the earlier amount stands.
constexpr double kMaxMoney = 1e7;

// A value as the game's lenient reader takes it: numbers, booleans (1 or 0) and numbers in
// strings; none for null, blank strings and anything else.
std::optional<double> Lenient(const Json& body, const char* key) {
    // contains() is also false for a body that is an array or a plain value, so the lookup below
    // runs on an existing key only. Looking up a missing key in a const Json is undefined.
    if (!body.contains(key)) return std::nullopt;
    const Json& v = body[key];
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (!v.is_string()) return std::nullopt;
    const std::string text = v.get<std::string>();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        // The whole string has to be a number: "12abc" stops after 2 of 5 characters and gives
        // none, and so does "1.5 " with its trailing blank. "1e400" throws out_of_range and ends
        // as none too. "nan" and "inf" do parse, so callers have to test for finite values
        // themselves.
        double d = std::stod(text, &used);
        if (used == text.size()) return d;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

bool LenientTrue(const Json& body, const char* key) {
    if (!body.contains(key)) return false;
    const Json& v = body[key];
    // Strings are settled here by exact spelling and never reach the numeric test: "2" and "TRUE"
    // count as false, although a bare number 2 counts as true.
    if (v.is_string()) return v == "true" || v == "True" || v == "1";
    auto n = Lenient(body, key);
    return n && *n != 0;
}

bool GoodMoney(const Json& body, const char* key) {
    auto v = Lenient(body, key);
    // isfinite matters because Lenient turns the string "inf" into a real infinity.
    return v && std::isfinite(*v) && *v >= 0 && *v <= kMaxMoney;
}

bool GoodCount(const Json& body, const char* key) {
    auto v = Lenient(body, key);
    // Truncation comes before the range test, so -0.5 passes as 0 and 2147483647.9 passes as
    // INT_MAX. The bound keeps the cast in Count within int.
    return v && std::isfinite(*v) && std::trunc(*v) >= 0 && std::trunc(*v) <= INT_MAX;
}

// Call only after GoodCount has accepted the same key: the optional is read without a check, and a
// double outside int's range has no defined conversion. 12.9 gives 12.
int Count(const Json& body, const char* key) {
    return int(std::trunc(*Lenient(body, key)));
}

// The expected values are not scripted in advance. ServeAccount sets up handlers that keep a
// running balance, the fault injectors record what became of each reply, and LastGoodValues
// replays that record to work out what the game should show. CheckValues then compares the result
// with the cash bar and the login data.
class Red4FaultInjectionTest : public gametest::ServerGameFixture {
protected:
    Red4FaultInjectionTest() : ServerGameFixture("red4-faults", kSignKey) { pauseMs = 2; }
    std::shared_ptr<fakes::FaultInjector> redFaults, songFaults, clipFaults;

    void SetUp() override { ServeFakes(kLevels + 3, kPlayerId); }

    // The account: every pass pays 0.25 yuan; a doubling pays twice the pass; the seven-day
    // sign pays 0.4; a welfare claim 10 points.
    void ServeAccount() {
        // currentMoney and welfareExp must agree with the state set further down (1.5 and 20). The
        // handlers add to that state, so a mismatch would make the first paid reply jump.
        Json record = {{"id", kPlayerId},
                       {"currentMoney", 1.5},
                       {"token", kToken},
                       {"totalPassCount", 0},
                       {"maxPassId", 1},
                       {"welfareLevel", 1},
                       {"welfareExp", 20},
                       {"surplusCanMultipleWelfareAdCount", 5},
                       {"sevenDaysHadSign", false},
                       {"sevenDaySignCount", 2}};
        // userEntity is the record dumped to text, not a nested object, so LastGoodValues has to
        // parse twice to reach its fields.
        nlohmann::ordered_json registration = {
            {"indulgeState", false},       {"userType", "D"},
            {"userEntity", record.dump()}, {"subModuleList", Json::array()},
            {"sub_user_type", "D1"},       {"failTips", ""}};
        // The text is dumped once and moved into the lambda, because the handler runs long after
        // this function's locals are gone.
        red.Respond("/register", [text = registration.dump()](const Json&, auto&) {
            return fakes::RedPacketServer::Reply{200, text, {}};
        });
        Json seven = Json::array();
        for (int i = 0; i < 7; ++i) seven.push_back({{"icon", 0}, {"bonusNum", 0.4}});
        // One welfare claim takes the points from 20 to 30, well short of the 100 needed here, so
        // the replies can keep welfareLevel at 1.
        Json tables = {{"sevenDaysSignPage", seven},
                       {"welfareLevelInfo",
                        Json::array({{{"id", 1}, {"nextLevelExp", 100}, {"bonusNum", -1}}})}};
        red.Respond("//d/init/simple_models", [text = tables.dump()](const Json&, auto&) {
            return fakes::RedPacketServer::Reply{200, text, {}};
        });
        red.SetState({.balance = 1.5, .counts = {{"exp", 20}}, .claimed = {}});
        red.Respond(kPassPath, [](const Json& body, fakes::RedPacketServer::State& state) {
            int level = body.value("maxPassId", 1);
            // The count and the balance move when the handler runs, and currentMoney carries the
            // total, not the increase. After 1.5 and two passes it reads 2.0, so one good reply
            // makes up for an earlier one that was spoiled. Each third pass sets hadAdShow to 2.
            int passes = ++state.counts["passes"];
            state.balance += 0.25;
            Json reply = {{"result", 1},
                          {"redMoney", 0.25},
                          {"bonusType", 0},
                          {"currentMoney", std::round(state.balance * 100) / 100},
                          {"todayPassCount", passes},
                          {"totalPassCount", passes},
                          {"hadAdShow", passes % 3 == 0 ? 2 : 0},
                          {"levelId", level + 1},
                          {"reservePassList", Json::array({Level(level + 2)}).dump()},
                          {"lifeState", 0},
                          {"errorCount", 0}};
            return fakes::RedPacketServer::Reply{200, reply.dump(), {}};
        });
        red.Respond(kDoublePath, [](const Json&, fakes::RedPacketServer::State& state) {
            state.balance += 0.5;
            return fakes::RedPacketServer::Reply{
                200,
                Json{{"redMoney", 0.5},
                     {"bonusType", 0},
                     {"currentMoney", std::round(state.balance * 100) / 100}}
                    .dump(),
                {}};
        });
        red.Respond(kSignPath, [](const Json&, fakes::RedPacketServer::State& state) {
            // 0.4 has no exact binary form, so replies round the running balance to whole cents:
            // 1.5 + 0.4 is sent as 1.9.
            state.balance += 0.4;
            return fakes::RedPacketServer::Reply{
                200,
                Json{{"result", true},
                     {"signType", 2},
                     {"bonusNum", 0.4},
                     {"currentMoney", std::round(state.balance * 100) / 100},
                     {"sevenDaysHadSign", true},
                     {"sevenDaySignCount", 3}}
                    .dump(),
                {}};
        });
        red.Respond(kAdPath, [](const Json& body, fakes::RedPacketServer::State& state) {
            Json reply = {{"adType", body.value("adType", 0)}};
            // adType 3 is the welfare claim. Other types get only their adType echoed, without
            // "exp", so LastGoodValues leaves the points alone for them.
            if (body.value("adType", 0) == 3) {
                state.counts["exp"] += 10;
                reply.update({{"exp", 10},
                              {"multipleExp", 0},
                              {"welfareLevel", 1},
                              {"welfareExp", state.counts["exp"]},
                              {"surplusCanMultipleWelfareAdCount", 4},
                              {"surplusCanMultipleWelfareTime", 0}});
            }
            return fakes::RedPacketServer::Reply{200, reply.dump(), {}};
        });
        auto songList = [this](const std::string&) {
            // The list starts one past the passes the server has counted: after 4 passes it offers
            // levels 5 and 6. A reload therefore moves on even if the reply to the last counted
            // pass was spoiled.
            const int at = std::max(1, red.GetState().counts["passes"] + 1);
            return fakes::GameServer::Reply{
                200,
                Json{{"levelId", at},
                     {"reservePassList", Json::array({Level(at), Level(at + 1)}).dump()},
                     {"lifeState", 0},
                     {"configMaxPassCount", 100}}
                    .dump(),
                {}};
        };
        songs.Respond(kSongPath, songList);
    }

    // Each pop-up of the run and the control that closes it.
    struct PopUp {
        const char* name;
        // Path of the control inside the window. Null makes ClosePopUps wait up to 4 seconds for
        // the window to vanish instead of tapping.
        const char* close;
    };
    // ClosePopUps walks this table once from top to bottom. The reward pop-up comes first because
    // tripling it can open Red2GetADRewardWindow, which the same walk then handles. A window
    // missing here would be noticed by neither PopUpOpen nor ClosePopUps.
    static constexpr PopUp kPopUps[] = {{kReward, "Panel/CloseBtn"},
                                        {"Red2GetADRewardWindow", nullptr},  // goes by itself
                                        {"Red2FirstRewardWindow", "Panel/ConfirmBtn"},
                                        {"Red2TipsWindow", "Panel/CloseBtn"},
                                        {"Red4FuliRewardWindow", "Panel/CloseBtn"},
                                        {"Red4SmallGetRewardWindow", "Panel/CloseBtn"},
                                        {"Red4FuLiWindow", "Panel/CloseBtn"},
                                        {"Red4SignWindow", "Panel/CloseBtn"},
                                        {"Red4SmallTaskWindow", "Panel/CloseBtn"},
                                        {"Red4LuckPacketWindow", "Panel/CloseBtn"}};
    static constexpr const char* kRetry =
        "Windows(Clone)/TipsWindow(Clone)/Panel/NextError/NextBtn";
    // A broken verdict may read as a wrong answer: the player revives with a video.
    static constexpr const char* kRevive = "Windows(Clone)/GameFailWindow(Clone)/Panel/BtlBtn";
    static bool PopUpOpen() {
        for (const PopUp& p : kPopUps)
            if (Window(p.name)) return true;
        // The retry and revive buttons are not in the table but block the quiz just the same, so
        // they count as open pop-ups and send the main loop back to ClosePopUps.
        return GameRun::Active(kRetry) || GameRun::Active(kRevive);
    }
    // Closes what is open; the reward pop-up is closed, tripled or left to its countdown.
    void ClosePopUps(std::mt19937& rng) {
        if (GameRun::Active(kRetry)) game.Tap(kRetry);
        if (GameRun::Active(kRevive)) {
            game.Seconds(0.6f);  // the window's entry
            game.Tap(kRevive);
            // The result is ignored on purpose of the loop's design: if the button is still there,
            // PopUpOpen stays true and the next round taps it again.
            PumpUntil([] { return !GameRun::Active(kRevive); }, 3);
        }
        for (const PopUp& p : kPopUps) {
            if (!Window(p.name)) continue;
            if (!p.close) {
                // A failed ASSERT only leaves this helper, not the test, so the main loop asks
                // HasFatalFailure right after calling it.
                ASSERT_TRUE(PumpUntil([&] { return !Window(p.name); }, 4)) << p.name << " stays";
                continue;
            }
            if (std::string(p.name) == kReward) {
                // 0 closes at once, 1 tries the tripling, 2 waits first. If the tripling button
                // cannot be tapped, or the window outlives the 7 seconds, control falls through to
                // the closing loop below.
                const int choice = int(rng() % 3);
                if (choice == 1 && TapInWindow(kReward, "Panel/DoubleBtn")) {
                    // The doubling closes it, or its failure leaves it to close by hand.
                    PumpUntil([] { return !Window(kReward); }, 7);
                    if (!Window(kReward)) continue;
                } else if (choice == 2) {
                    game.Seconds(2.2f);  // left to its countdown
                }
            }
            // Its close shows within a few seconds and closes it.
            bool closed = false;
            // Up to ten taps, half a second apart, give a close button that is still counting down
            // about 5 seconds to start working. The tap's own result is ignored; only the window's
            // disappearance counts.
            for (int i = 0; i < 10 && !closed; ++i) {
                TapInWindow(p.name, p.close);
                closed = PumpUntil([&] { return !Window(p.name); }, 0.5f);
            }
            ASSERT_TRUE(closed) << p.name << " could not be closed";
        }
    }

    // The balance and welfare points of the last replies that reached the game well-formed.
    std::pair<double, int> LastGoodValues() const {
        // Outcomes are replayed in order and later good values overwrite earlier ones. Money and
        // points are judged separately, so a reply with one spoiled field can still update the
        // other. The zeros are normally replaced by the registration's 1.5 and 20.
        double money = 0;
        int exp = 0;
        for (const auto& o : redFaults->Outcomes()) {
            Json body;
            if (!Readable(o, body)) continue;
            if (o.path == "/register" && body.contains("userEntity") &&
                body["userEntity"].is_string()) {
                // With exceptions turned off, bad text yields a discarded value, which is_object()
                // rejects below.
                Json record = Json::parse(body["userEntity"].get<std::string>(), nullptr, false);
                if (record.is_object() && GoodMoney(record, "currentMoney"))
                    money = *Lenient(record, "currentMoney");
                if (record.is_object() && GoodCount(record, "welfareExp"))
                    exp = Count(record, "welfareExp");
            }
            auto result = Lenient(body, "result");
            // A missing or unreadable "result" does not rule a pass out; only a value truncating
            // to 2, or a true indulgeState, does. A sign-in is stricter: its result must be true
            // and its signType 1 or 2.
            const bool passOk = o.path == kPassPath && !(result && std::trunc(*result) == 2) &&
                                !LenientTrue(body, "indulgeState");
            auto signType = Lenient(body, "signType");
            const bool signOk = o.path == kSignPath && LenientTrue(body, "result") && signType &&
                                (std::trunc(*signType) == 1 || std::trunc(*signType) == 2);
            if ((passOk || o.path == kDoublePath || signOk) && GoodMoney(body, "currentMoney"))
                money = *Lenient(body, "currentMoney");
            auto gained = Lenient(body, "exp");
            // The points count only when the gain truncates above zero: "exp" of 10 qualifies, 0.5
            // does not, and a negative one leaves the earlier total standing.
            if (o.path == kAdPath && gained && std::trunc(*gained) > 0 &&
                GoodCount(body, "welfareExp"))
                exp = Count(body, "welfareExp");
        }
        return {money, exp};
    }
    std::string FaultLog() const {
        std::string log;
        for (const auto& o : redFaults->Outcomes())
            if (o.fault != Fault::None) {
                log += o.path + ":" + fakes::FaultInjector::Name(o.fault) + " ";
                // For these four kinds the delivered body is logged as well on the ad path, since
                // the altered values themselves decide which welfare points are expected.
                const bool rewritten = o.fault == Fault::WrongTypes || o.fault == Fault::Nulls ||
                                       o.fault == Fault::Negative || o.fault == Fault::Extreme;
                if (o.path == kAdPath && rewritten) log += o.delivered + " ";
            }
        return log;
    }
    void Settle() { LandInFlight({redFaults.get(), songFaults.get(), clipFaults.get()}); }
    void CheckValues(int level, std::mt19937& rng) {
        Settle();
        // A late pass reply may have opened its reward window meanwhile: strategy "D" shows the
        // balance once that window closes.
        ClosePopUps(rng);
        // Closing the pop-ups can send new requests, such as a doubling, so replies are landed a
        // second time before the expected values are read. Reading them earlier could miss a
        // payment the bar already shows.
        Settle();
        auto [money, exp] = LastGoodValues();
        // The comparison is on the exact text, always with two decimals: 1.75 becomes "1.75元" and
        // 2 becomes "2.00元".
        std::string want = engine::Format("{0:F2}", money) + "元";
        PumpUntil([&] { return CashBar() == want; }, 6);
        EXPECT_EQ(CashBar(), want) << "at level " << level << "; faults: " << FaultLog();
        auto* manager = vumo::cashRedPacket::GlobalRedPacketManager::Instance();
        ASSERT_TRUE(manager && manager->gcNewLogin);
        EXPECT_EQ(manager->gcNewLogin->welfareExp, exp)
            << "at level " << level << "; faults: " << FaultLog();
    }
    // A sign-in or a welfare claim from the base window's buttons, with whatever comes back.
    void SideTrip(const std::string& window, const std::string& button) {
        vumo::uiframework::Windows::Open(window);
        game.Seconds(0.4f);
        TapInWindow(window, button);
        // The condition is never true, so this simply runs the game for 1.5 seconds. The window is
        // left open for the main loop's ClosePopUps to close.
        PumpUntil([] { return false; }, 1.5f);
    }
};

TEST_F(Red4FaultInjectionTest, ThirtyLevelsThroughBrokenRepliesKeepTheLastGoodValues) {
    // SONGQUIZ_FAULT_SEED runs another seed (SONGQUIZ_FAULT_SEED=random draws one).
    const char* chosen = std::getenv("SONGQUIZ_FAULT_SEED");
    uint32_t seed = 20261230u;
    if (chosen && std::string(chosen) == "random")
        seed = uint32_t(std::random_device{}());
    else if (chosen)
        seed = uint32_t(std::stoul(chosen));
    // Printed before anything can fail, so a run with a random seed can be repeated by putting
    // this number in the variable.
    std::cout << "[ seed   ] " << seed << "\n";
    std::mt19937 rng(seed);
    auto options = [&](std::set<std::string> paths, double share) {
        // All three injectors and the test's own choices start from this one seed.
        return fakes::FaultInjector::Options{.seed = seed,
                                             .share = share,
                                             .paths = std::move(paths),
                                             .maxDelays = 4,
                                             .clientTimeout = std::chrono::milliseconds(5000),
                                             .kinds = {}};
    };
    // The registration stays whole: a record naming another player id (a rewritten value)
    // leaves the game server refusing every song list, which no client can mend.
    redFaults = std::make_shared<fakes::FaultInjector>(
        options({"//d/init/simple_models", kPassPath, kDoublePath, kSignPath, kAdPath}, 0.35));
    songFaults = std::make_shared<fakes::FaultInjector>(options({}, 0.2));
    clipFaults = std::make_shared<fakes::FaultInjector>(options({}, 0.2));
    // The injectors go in before Open so that their record includes the registration, which gives
    // LastGoodValues its starting balance for the check at level 1.
    red.InjectFaults(redFaults);
    songs.InjectFaults(songFaults);
    clips.InjectFaults(clipFaults);
    ServeAccount();
    Open();
    ASSERT_TRUE(game.EnterMainScene());

    int attempts = 0;
    int level = 0;
    bool signed_ = false, claimed = false;
    while (level <= kLevels) {
        // The limit is 450 rounds for the whole run, not per level. Rounds spent on closing
        // windows or on a side trip count too.
        ASSERT_LT(++attempts, kLevels * 15)
            << "too many attempts at level " << level << "; faults: " << FaultLog();
        ClosePopUps(rng);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PumpUntil([] { return WaitingLevel() > 0 || PopUpOpen(); }, 30))
            << "stalled after level " << level << "; faults: " << FaultLog();
        // A pop-up that arrived during the wait goes back to the top to be closed before the quiz
        // is touched.
        if (PopUpOpen()) continue;
        int shown = WaitingLevel();
        // The same level showing again, for instance after a failed verdict, skips the checks and
        // goes straight to another answer.
        if (shown != level) {
            EXPECT_GE(shown, level) << "levels only move on";
            level = shown;
            CheckValues(level, rng);
            if (level > kLevels) break;
            // The test is "at least 5" because a level can be passed over, and the flag is set
            // before the trip so that a spoiled reply brings no second try. After the trip the
            // level is unchanged, so its effect on the balance is checked when the next level
            // shows.
            if (!signed_ && level >= 5) {
                signed_ = true;
                SideTrip("Red4SignWindow", "Panel/Sign2/Btn");
                continue;
            }
            if (!claimed && level >= 10) {
                claimed = true;
                SideTrip("Red4FuLiWindow", "Panel/GetOneBtn");
                continue;
            }
        }
        // The round number picks the button, so consecutive rounds go through answers 0, 1 and 2
        // instead of repeating one.
        if (!game.Tap(std::string(kQuiz) + "/Answers/Answer" + std::to_string(attempts % 3) +
                      "/Button")) {
            game.Frames(6);  // something came up over the quiz, or is on its way out
            continue;
        }
        ASSERT_TRUE(PumpUntil([] { return !SongManager::Instance()->AwaitingVerdict(); }, 12))
            << "no verdict nor reload at level " << level;
    }
    EXPECT_GT(level, kLevels);
    // The flags prove that both side trips were started, not that their replies arrived whole.
    EXPECT_TRUE(signed_ && claimed);
    ClosePopUps(rng);
    CheckValues(level, rng);
    std::cout << "[ faults ] " << FaultLog() << "\n";
}

}  // namespace
