// Thirty strategy-"B" levels against servers that break a seeded third of their replies (error
// statuses, cut, empty, random or HTML bodies, invalid UTF-8, rewritten JSON values, a 20 MB
// body, late replies, dropped connections), with the overlay's planes in use along the way (a
// draw, a rain, a bubble, a sign-in and a task claim) and the game server and clip host broken
// too: the game neither crashes nor stalls, every window it opens can be closed, its bars show
// the last balance the server sent well-formed, and the stored preferences stay sound.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2GoldTopPlane.h"
#include "cashRedPacket/ui/Red2LotteryWindow.h"
#include "cashRedPacket/ui/Red2TaskWindow.h"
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
#include "game/Main.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

using gametest::GameRun;
using gametest::ReadFile;
using gametest::WriteFile;
using Json = nlohmann::json;
using Fault = fakes::FaultInjector::Fault;

namespace {

using gametest::CashBar;
using gametest::Level;
using gametest::Readable;
using gametest::WaitingLevel;

constexpr const char* kSignKey = "fault-test-key";
constexpr const char* kToken = "tok-FAULT-91c2";
constexpr int64_t kPlayerId = 7321;
using gametest::kQuiz;
constexpr const char* kPassPath = "//b/signature/pass";
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kReward = "Red2GetCashRewardWindow";
constexpr const char* kOverlay = "Red2AutoWindow";
constexpr const char* kDraw = "/new/drawtrigger";
constexpr const char* kRain = "/new/redrain";
constexpr const char* kBubble = "/bubble/red";
constexpr const char* kSign = "/new/signtrigger";
constexpr const char* kLists = "/new/achieve";
constexpr const char* kClaim = "/new/target/reward";
constexpr int kLevels = 30;
// The red-packet server's faults. (On this run a pass's reserve list holds a level id out of
// range, which the song supply leaves out.)
constexpr uint32_t kSeed = 20240611;
// What the game takes for a balance; anything else in a reply is no balance.
constexpr double kMaxMoney = 1e7;
constexpr int64_t kMaxGold = 1'000'000'000;

// A seeded share of every reply broken, for the game server and the clip host.
std::shared_ptr<fakes::FaultInjector> SomeFaults(uint32_t seed) {
    // Both callers pass their own seed, so the two servers do not break the same sequence of
    // replies. The list of paths stays empty because the share applies to whatever these servers
    // answer, unlike the red-packet server's injector, which names its paths.
    return std::make_shared<fakes::FaultInjector>(
        fakes::FaultInjector::Options{.seed = seed,
                                      .share = 0.15,
                                      .paths = {},
                                      .maxDelays = 2,
                                      .clientTimeout = std::chrono::milliseconds(5000),
                                      .kinds = {}});
}

// The type is tested first because get<double>() throws on a string, a null or an object. Both
// ends of the range count as good: 0 and 1e7 pass, while -0.25 and the text "1.75" do not.
bool GoodMoney(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 &&
           v.get<double>() <= kMaxMoney;
}

// Only a JSON integer counts, so 30 passes and 30.0 does not. An unsigned value too large for
// int64_t turns negative in the conversion, and the lower bound then rejects it.
bool GoodGold(const Json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= kMaxGold;
}

// The placeholder for a missing bar can never equal a number's text, so a comparison fails with a
// readable message instead of following a null pointer.
std::string GoldBar() {
    auto* bar = vumo::cashRedPacket::Red2GoldTopPlane::Newest();
    auto* text = bar ? bar->goldText.Get() : nullptr;
    return text ? text->text : "<no gold bar>";
}

// The fixture plays two roles that meet in the injector's log. The Serve methods keep a true
// account on the server side, and LastGoodValues works out from the log what the game can know of
// that account. The two differ whenever a reply is broken, so the bars are compared with the log
// and not with the server's state.
class FaultInjectionTest : public gametest::ServerGameFixture {
protected:
    FaultInjectionTest() : ServerGameFixture("faults", kSignKey) { pauseMs = 2; }
    // The test body creates this and hands it to the red-packet server. LastGoodValues and
    // FaultLog dereference it, so it has to be set before either is called.
    std::shared_ptr<fakes::FaultInjector> redFaults;
    std::map<std::string, int> used;  // the planes used along the way
    // Index of the next case in UsePlane, from 0 to 4. It moves on only after a plane was tapped
    // and its windows were dealt with; at 5 there is nothing left to use.
    int nextPlane = 0;
    int retries = 0;

    // Passing level 30 hands out level 31 and holds level 32 in reserve, so the count has to reach
    // beyond kLevels.
    void SetUp() override { ServeFakes(kLevels + 3, kPlayerId, gametest::OpenStrategyBPlanes); }

    // A server that keeps the account: every pass pays 0.25 yuan, every fourth 30 gold, and
    // hands out the level after the next one.
    void ServeAccount() {
        // The opening money here has to agree with the balance given to SetState below, and the 20
        // draws with the number the draw reply counts down from. Otherwise the first pass or draw
        // would seem to jump.
        Json record = {{"id", kPlayerId},     {"currentMoney", 1.5},    {"token", kToken},
                       {"totalPassCount", 0}, {"maxPassId", 1},         {"surplusDrawNum", 20},
                       {"hadSign", false},    {"cumulateSignCount", 1}, {"rainWaitTime", 0}};
        // The ordered type keeps the keys in the order written here, where Json would sort them.
        // The player's record goes in as JSON text inside a string, so a reader has to parse
        // twice, as LastGoodValues does.
        nlohmann::ordered_json registration = {
            {"indulgeState", false},       {"userType", "B"},
            {"userEntity", record.dump()}, {"subModuleList", Json::array()},
            {"sub_user_type", "B1"},       {"failTips", ""}};
        // The text is fixed when the handler is installed. A registration repeated later therefore
        // still answers with 1.5, whatever has been paid since, and LastGoodValues takes that
        // figure as the latest one too.
        red.Respond("/register", [text = registration.dump()](const Json&, auto&) {
            return fakes::RedPacketServer::Reply{200, text, {}};
        });
        Json tables = {{"newDrawPage", Json::array()},
                       {"newSignPage", Json::array()},
                       {"cashChance", Json::array({{{"id", 1}, {"needPassCount", 5}}})}};
        // The ids run from 1 to 8 to match the areaId of the draw reply, which stays in that
        // range.
        for (int k = 1; k <= 8; ++k)
            tables["newDrawPage"].push_back({{"id", k}, {"bonusNum", 0.1}, {"desc", "0.1元"}});
        for (int d = 1; d <= 7; ++d)
            tables["newSignPage"].push_back({{"id", d}, {"rewardNum", 0.3}});
        red.Respond("/init/simple/models", [text = tables.dump()](const Json&, auto&) {
            return fakes::RedPacketServer::Reply{200, text, {}};
        });
        ServePlanes();
        // The account starts level with the registration record. From here on only the pass and
        // plane handlers change it.
        red.SetState({.balance = 1.5, .counts = {{"gold", 0}}, .claimed = {}});
        // Passes 1 to 3 take the balance from 1.5 to 2.25, and pass 4 adds 30 gold and leaves the
        // money alone. The level comes from the request and the pass count from the state, so the
        // two can drift apart.
        red.Respond(kPassPath, [](const Json& body, fakes::RedPacketServer::State& state) {
            int level = body.value("maxPassId", 1);
            // Nothing checks for a repeated request: the same level sent twice counts as two
            // passes and is paid twice. That is why the expected balance cannot be worked out from
            // the level number.
            int passes = ++state.counts["passes"];
            bool gold = passes % 4 == 0;
            if (gold)
                state.counts["gold"] += 30;
            else
                state.balance += 0.25;
            // Each reply carries both totals, though a pass changes only one of them, so one sound
            // reply makes up for amounts lost in broken ones. The bubble is announced from the
            // third pass until it is claimed. The reserve list is again JSON text inside a string;
            // passing level 5 gives levelId 6 and a reserve of level 7.
            Json reply = {{"result", 1},
                          {"redMoney", gold ? 0 : 0.25},
                          {"gold", gold ? 30 : 0},
                          {"bonusType", gold ? 1 : 0},
                          {"nextMultipleRed", 0},
                          {"currentMoney", std::round(state.balance * 100) / 100},
                          {"currentGold", state.counts["gold"]},
                          {"todayPassCount", passes},
                          {"totalPassCount", passes},
                          {"needPassForExchangeCash", 5},
                          {"hadAdShow", 0},
                          {"hadBubbleRed", passes >= 3 && !state.claimed.count("bubble")},
                          {"levelId", level + 1},
                          {"reservePassList", Json::array({Level(level + 2)}).dump()},
                          {"lifeState", 0},
                          {"errorCount", 0}};
            return fakes::RedPacketServer::Reply{200, reply.dump(), {}};
        });
        songs.Script(kSongPath, {200,
                                 Json{{"levelId", 1},
                                      {"reservePassList", Json::array({Level(1), Level(2)}).dump()},
                                      {"lifeState", 0},
                                      {"configMaxPassCount", 100}}
                                     .dump(),
                                 {}});
        // Asked again later, the game server answers from the player's progress.
        songs.Respond(kSongPath, [this](const std::string&) {
            // This is a copy, so the lookup below may insert a missing "passes" entry without
            // touching the account. The count lives on the red-packet server, which lets the two
            // servers agree on the progress.
            auto counts = red.GetState().counts;
            // With no pass yet this gives level 1; after six passes it gives level 7 with level 8
            // in reserve.
            const int at = std::max(1, counts["passes"] + 1);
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

    // The overlay's planes: each pays into the same account the passes pay into.
    void ServePlanes() {
        using Reply = fakes::RedPacketServer::Reply;
        // Repeated additions of 0.2 or 0.3 leave binary remainders, so the sum is rounded to whole
        // cents before it is sent, as the pass reply does.
        auto money = [](const fakes::RedPacketServer::State& st) {
            return std::round(st.balance * 100) / 100;
        };
        // A draw pays nothing and sends no currentMoney, so it has no part in LastGoodValues. The
        // first draw leaves 19 and lands on area 2, since the counter goes up before both values
        // are taken.
        red.Respond(kDraw, [](const Json&, fakes::RedPacketServer::State& st) {
            int left = 20 - ++st.counts["draws"];
            return Reply{200,
                         Json{{"areaId", 1 + st.counts["draws"] % 8},
                              {"surplusDrawNum", left},
                              {"redMoney", 0},
                              {"nextMultipleRed", 0},
                              {"hadAdShow", 0}}
                             .dump(),
                         {}};
        });
        // Every request pays, with no mark in the claimed set, so a repeated rain adds another
        // 0.2. The bubble, the sign-in and the task pay once.
        red.Respond(kRain, [money](const Json&, fakes::RedPacketServer::State& st) {
            st.balance += 0.2;
            return Reply{200,
                         Json{{"rainWaitTime", 600},
                              {"rainMoney", 0.2},
                              {"bonusType", 0},
                              {"currentMoney", money(st)}}
                             .dump(),
                         {}};
        });
        // The insertion succeeds only the first time. A repeat after a lost reply gets the same
        // 0.3 in its answer but an unchanged balance, so asking again cannot pay twice.
        red.Respond(kBubble, [money](const Json&, fakes::RedPacketServer::State& st) {
            if (st.claimed.insert("bubble").second) st.balance += 0.3;
            return Reply{
                200,
                Json{{"redMoney", 0.3}, {"bonusType", 0}, {"currentMoney", money(st)}}.dump(),
                {}};
        });
        // It pays once, like the bubble. The count of 2 follows on from the 1 in the registration
        // record.
        red.Respond(kSign, [money](const Json&, fakes::RedPacketServer::State& st) {
            if (st.claimed.insert("sign").second) st.balance += 0.3;
            return Reply{200,
                         Json{{"redMoney", 0.3},
                              {"hadSign", true},
                              {"cumulateSignCount", 2},
                              {"currentMoney", money(st)}}
                             .dump(),
                         {}};
        });
        // The task is already finished, 3 of 3, so its state depends on the claim alone: 1 before
        // it and 2 after. Type 2 gets an empty list, and other types only have their number
        // echoed.
        red.Respond(kLists, [](const Json& body, fakes::RedPacketServer::State& st) {
            int type = body.value("type", 0);
            Json reply = {{"type", type}};
            if (type == 1)
                reply["taskList"] = Json::array({{{"excelId", 5},
                                                  {"state", st.claimed.count("task") ? 2 : 1},
                                                  {"bonusNum", 0.5},
                                                  {"bonusType", 0},
                                                  {"desc", "猜对3首"},
                                                  {"targetNum", 3},
                                                  {"finishNum", 3}}});
            else if (type == 2)
                reply["achieveList"] = Json::array();
            return Reply{200, reply.dump(), {}};
        });
        // The id is compared before the insertion, so a request for another id cannot mark the
        // task as claimed. 5 is the excelId given out in the task list. A second claim is refused
        // and carries no balance.
        red.Respond(kClaim, [money](const Json& body, fakes::RedPacketServer::State& st) {
            if (body.value("id", 0) != 5 || !st.claimed.insert("task").second)
                return Reply{200, Json{{"result", false}, {"tip", "已领取"}}.dump(), {}};
            st.balance += 0.5;
            return Reply{200,
                         Json{{"result", true},
                              {"bonusNum", 0.5},
                              {"bonusType", 0},
                              {"currentMoney", money(st)},
                              {"hadAdShow", 0}}
                             .dump(),
                         {}};
        });
    }

    static bool Shown(const std::string& window, const std::string& path) {
        return WindowActive(window, path);
    }
    // Closes a window of the planes by its buttons; false when it stays open.
    bool CloseWindow(const std::string& name, std::initializer_list<const char*> buttons) {
        // A window that is not open counts as closed, so callers may name one that a broken reply
        // kept from appearing. Up to six rounds allow for a pop-up covering the window or a tap
        // that comes too early.
        for (int round = 0; round < 6 && Window(name); ++round) {
            // The condition never holds, so this simply lets the full time run while the servers
            // can still answer.
            PumpUntil([] { return false; }, 0.4f);
            ClosePopUps();
            // Only the buttons showing at this moment are tapped, so a caller can list the buttons
            // of several states of one window.
            for (const char* button : buttons)
                if (Shown(name, button)) TapInWindow(name, button);
            PumpUntil([&] { return !Window(name); }, 1.5f);
        }
        return !Window(name);
    }
    // Uses the next plane of the overlay not used yet (draw, rain, bubble, sign-in, task), then
    // closes what it opened; a plane that cannot be reached now is tried at the next level.
    void UsePlane() {
        // Returning here leaves nextPlane as it is, and the same plane is tried at the next level.
        if (!Window(kOverlay) || PopUpOpen()) return;
        PumpUntil([] { return false; }, 0.5f);  // a closed pop-up's exit
        // The button must be showing and the tap must land. A false result makes the case return
        // before it counts the plane, which keeps each count in step with nextPlane.
        auto tap = [&](const std::string& path) {
            return Shown(kOverlay, path) && TapInWindow(kOverlay, path);
        };
        switch (nextPlane) {
            case 0:
                if (!tap("Content/Red2LotteryPlane/All/MainBtn")) return;
                ++used["draw"];
                PumpUntil([] { return Window("Red2LotteryWindow") != nullptr; }, 2);
                game.Seconds(0.4f);
                TapInWindow("Red2LotteryWindow", "Panel/PlayBtn");
                // The result of the wait is ignored on purpose: a broken reply may mean that no
                // reward ever opens. What must hold is that the lottery window can be closed
                // afterwards.
                PumpUntil([] { return Window(kReward) != nullptr; }, 8);
                ClosePopUps();
                EXPECT_TRUE(CloseWindow("Red2LotteryWindow", {"Panel/CloseBtn"}));
                break;
            case 1:
                if (!tap("Content/Red2RedRainPlane/All/MainBtn")) return;
                ++used["rain"];
                PumpUntil([] { return Window(kReward) != nullptr; }, 7);
                ClosePopUps();
                // If the count window has already gone, this holds at once.
                EXPECT_TRUE(CloseWindow("RedRainCountWindow", {"Panel/ConfirmBtn"}));
                break;
            case 2:
                // The account announces the bubble only from the third pass on, so this may return
                // for several levels before the bubble can be tapped.
                if (!tap("Content/Red2BubblePlane/Box/Bubble")) return;
                ++used["bubble"];
                PumpUntil([] { return Window(kReward) != nullptr; }, 7);
                ClosePopUps();
                break;
            case 3:
                if (!tap("Content/Red2SignPlane/All/MainBtn")) return;
                ++used["sign"];
                PumpUntil([] { return Shown("Red2SignWindow", "SignSuccess"); }, 7);
                // The first button belongs to the success box. When the reply was broken and that
                // box never showed, the window's own close button has to do.
                EXPECT_TRUE(
                    CloseWindow("Red2SignWindow", {"SignSuccess/Box/CloseBtn", "Panel/CloseBtn"}));
                break;
            case 4: {
                if (!tap("Content/Red2TaskIconPlane/MainBtn")) return;
                ++used["task"];
                PumpUntil([] { return Window("Red2TaskWindow") != nullptr; }, 2);
                game.Seconds(0.4f);
                TapInWindow("Red2TaskWindow", "Panel/Task2Btn");
                // The window and its rows are looked up afresh at each call, so no pointer is held
                // across frames in which a reply may change the list.
                auto claimable = [] {
                    auto* w = vumo::uiframework::GameUIManager::Peek()
                                  ->GetUI<vumo::cashRedPacket::Red2TaskWindow>();
                    // The cast gives each return the same type, which the deduced return type of
                    // the lambda requires.
                    if (!w) return (engine::GameObject*)nullptr;
                    for (auto& row : w->task2Items)
                        if (row && row->getRewardBtn->gameObject().activeInHierarchy())
                            return &row->getRewardBtn->gameObject();
                    return (engine::GameObject*)nullptr;
                };
                PumpUntil([&] { return claimable() != nullptr; }, 7);
                // Asked again because the wait may have run out. Without a claimable row the plane
                // still counts as used, and only the closing is checked.
                if (engine::GameObject* claim = claimable()) {
                    game.runtime->ui().Tap(claim);
                    PumpUntil([] { return Window(kReward) != nullptr; }, 7);
                }
                ClosePopUps();
                EXPECT_TRUE(CloseWindow("Red2TaskWindow", {"Panel/CloseBtn"}));
                break;
            }
            default:
                return;
        }
        // Reached only when a case got past its tap, so one plane is finished per call and none is
        // used twice.
        ++nextPlane;
        EXPECT_TRUE(CloseWindow("Red2TipsWindow", {"Panel/CloseBtn"}));
    }

    // The level the quiz waits on for a tap, or 0.
    static constexpr const char* kPopUps[] = {kReward, "Red2FirstRewardWindow",
                                              "Red2GoalTipWindow"};
    static constexpr const char* kRetry =
        "Windows(Clone)/TipsWindow(Clone)/Panel/NextError/NextBtn";
    // A pass reply broken into a wrong answer opens the fail window; the player revives.
    static constexpr const char* kFailNext = "Windows(Clone)/GameFailWindow(Clone)/Panel/BtlBtn";
    // This must report nothing that ClosePopUps cannot handle. The main loop goes round again
    // while it is true, and a window left over would use up the attempts.
    static bool PopUpOpen() {
        for (const char* name : kPopUps)
            if (Window(name)) return true;
        return GameRun::Active(kRetry) || GameRun::Active(kFailNext);
    }
    // Closes the pop-ups once their close buttons show; takes the retry a network error offers.
    void ClosePopUps() {
        // Each kind is looked up when its turn comes, so one call can take a retry, revive the
        // player and close a reward. Whatever opens later is left for the next call.
        if (GameRun::Active(kRetry)) {
            ++retries;
            game.Tap(kRetry);
        }
        if (GameRun::Active(kFailNext)) {
            game.Seconds(0.6f);  // the window's entry
            game.Tap(kFailNext);
            PumpUntil([] { return !GameRun::Active(kFailNext); }, 3);
        }
        for (const char* name : kPopUps) {
            if (!Window(name)) continue;
            // The object is searched for at every check and may be missing or inactive; both mean
            // that the button cannot be tapped yet.
            auto shown = [name](const char* path) {
                engine::GameObject* go = InWindow(name, path);
                return go && go->activeInHierarchy();
            };
            if (std::string(name) != kReward) {
                // The first reward's only button is its confirmation.
                const char* close = std::string(name) == "Red2FirstRewardWindow"
                                        ? "Panel/ConfirmBtn"
                                        : "Panel/CloseBtn";
                // A timeout is not an error here. The tap then simply misses, and the caller finds
                // the window still open and comes back.
                PumpUntil([&] { return shown(close); }, 5);
                TapInWindow(name, close);
                continue;
            }
            // After its countdown, a close button; a pass without a reward offers only the video.
            PumpUntil([&] { return shown("Panel/TextCloseBtn") || shown("Panel/ImageCloseBtn"); },
                      4);
            // The conditions stop at the first tap that lands, so the video button is pressed only
            // when neither close button could be.
            if (!TapInWindow(name, "Panel/TextCloseBtn") &&
                !TapInWindow(name, "Panel/ImageCloseBtn"))
                TapInWindow(name, "Panel/AdRewardBtn");
            PumpUntil([name] { return !Window(name); }, 3);
        }
    }

    // The balance and gold of the last reply that reached the game carrying them well-formed.
    std::pair<double, int64_t> LastGoodValues() const {
        // Both stay 0 until a sound value turns up. The log is replayed from the start at each
        // call and later values replace earlier ones: 1.75, then a broken -2, then no body at all
        // still gives 1.75.
        double money = 0;
        int64_t gold = 0;
        for (const auto& o : redFaults->Outcomes()) {
            Json body;
            // The value() calls below throw on anything but an object, so they rely on this check
            // to let only objects through.
            if (!Readable(o, body)) continue;
            if (o.path == "/register" && body.contains("userEntity") &&
                body["userEntity"].is_string()) {
                // With exceptions turned off, damaged text yields a discarded value, which is not
                // an object and fails the next test.
                Json record = Json::parse(body["userEntity"].get<std::string>(), nullptr, false);
                if (record.is_object() && record.contains("currentMoney") &&
                    GoodMoney(record["currentMoney"]))
                    money = record["currentMoney"].get<double>();
            }
            // The planes' replies carry the balance too; a refused claim carries none.
            if ((o.path == kRain || o.path == kBubble || o.path == kSign) &&
                body.contains("currentMoney") && GoodMoney(body["currentMoney"]))
                money = body["currentMoney"].get<double>();
            // The fields are compared as Json values, so one rewritten to another type is merely
            // unequal and does not throw. A missing bonusType counts as money, while a null or a
            // string in its place does not.
            if (o.path == kClaim && body.value("result", Json()) == true &&
                body.value("bonusType", Json(0)) == 0 && body.contains("currentMoney") &&
                GoodMoney(body["currentMoney"]))
                money = body["currentMoney"].get<double>();
            // Money is taken from each readable pass reply, gold passes included, because the
            // total is always sent. One sound reply is enough to catch up with several lost ones.
            if (o.path == kPassPath) {
                if (body.contains("currentMoney") && GoodMoney(body["currentMoney"]))
                    money = body["currentMoney"].get<double>();
                // Gold counts only when the reply says that gold was paid. If bonusType is damaged
                // on the fourth pass, the expected gold stays 0 until a later gold reply arrives
                // whole.
                if (body.value("bonusType", Json()) == 1 && body.contains("currentGold") &&
                    GoodGold(body["currentGold"]))
                    gold = body["currentGold"].get<int64_t>();
            }
        }
        return {money, gold};
    }
    std::string FaultLog() const { return gametest::BrokenReplies(*redFaults); }
};

// Each round of the loop clears pop-ups, waits for a level, checks the bars and uses a plane if
// that level is new, then taps an answer. A round that is interrupted starts over, so progress is
// measured by the level shown and not by the rounds.
TEST_F(FaultInjectionTest, ThirtyLevelsThroughBrokenRepliesKeepTheLastGoodBalance) {
    const auto started = std::chrono::steady_clock::now();
    redFaults = std::make_shared<fakes::FaultInjector>(
        fakes::FaultInjector::Options{.seed = kSeed,
                                      .share = 0.4,
                                      .paths = {"/register", "/init/simple/models", kPassPath,
                                                kDraw, kRain, kBubble, kSign, kLists, kClaim},
                                      .maxDelays = 4,
                                      .clientTimeout = std::chrono::milliseconds(5000),
                                      .kinds = {}});
    // The injectors and handlers go in before Open, so the first registration can already be
    // broken and is in the log that the balance is read from.
    red.InjectFaults(redFaults);
    // The game server and the clip host break a share of theirs too.
    songs.InjectFaults(SomeFaults(20240612));
    clips.InjectFaults(SomeFaults(20240613));
    ServeAccount();
    Open();
    ASSERT_TRUE(game.EnterMainScene());

    // Rounds of the loop, not answers: closing a pop-up uses one up as well. A level of 0 means
    // that none has been seen yet, so level 1 is checked like the others.
    int attempts = 0;
    int level = 0;
    while (level <= kLevels) {
        // The limit is 30 * 15 = 450 rounds. It catches a run that keeps moving but gets nowhere,
        // such as a pop-up that reopens each time, while the timed waits below catch a standstill.
        ASSERT_LT(++attempts, kLevels * 15)
            << "too many attempts at level " << level << ", waiting at " << WaitingLevel()
            << (PopUpOpen() ? ", a pop-up open" : "") << (GameRun::Active(kRetry) ? " (retry)" : "")
            << (Window(kReward) ? " (reward)" : "")
            << (Window("Red2FirstRewardWindow") ? " (first)" : "")
            << (Window("Red2GoalTipWindow") ? " (goal)" : "") << " count "
            << (InWindow(kReward, "Panel/ImageCloseCount") &&
                        InWindow(kReward, "Panel/ImageCloseCount")->activeInHierarchy()
                    ? "shown"
                    : "hidden")
            << " close "
            << (InWindow(kReward, "Panel/TextCloseBtn") &&
                        InWindow(kReward, "Panel/TextCloseBtn")->activeInHierarchy()
                    ? "shown"
                    : "hidden")
            << "; last: " << redFaults->Outcomes().back().delivered << "; faults: " << FaultLog();
        ClosePopUps();
        // A level waits for its tap within the watchdog, the reload and the login's retries.
        ASSERT_TRUE(PumpUntil([] { return WaitingLevel() > 0 || PopUpOpen(); }, 30))
            << "stalled after level " << level << "; faults: " << FaultLog();
        if (PopUpOpen()) continue;
        int shown = WaitingLevel();
        // The same level comes back after a wrong answer or a reload. Its bars have been checked
        // and its plane has had its turn, so it goes straight to the tap.
        if (shown != level) {
            EXPECT_GE(shown, level) << "levels only move on";
            level = shown;
            // Late replies still in flight land first; the bars then count up to the balance.
            LandInFlight({redFaults.get()});
            auto [money, gold] = LastGoodValues();
            // The bar shows two decimals and the currency sign, so 1.5 has to be expected as
            // "1.50元".
            std::string wantMoney = engine::Format("{0:F2}", money) + "元";
            std::string wantGold = std::to_string(gold);
            // The result is not used, because the two comparisons after it report the text
            // actually shown when the time runs out.
            PumpUntil([&] { return CashBar() == wantMoney && GoldBar() == wantGold; }, 6);
            EXPECT_EQ(CashBar(), wantMoney) << "at level " << level << "; faults: " << FaultLog();
            EXPECT_EQ(GoldBar(), wantGold) << "at level " << level << "; faults: " << FaultLog();
            // Leaving here and not at the loop condition means that the balance after level 30 is
            // still checked, on the arrival at level 31.
            if (level > kLevels) break;
            // What a plane pays is not checked here but by the bar comparison at the next new
            // level.
            if (level >= 2) UsePlane();
        }
        // The answer changes with each round: round 1 taps Answer1, round 2 Answer2 and round 3
        // Answer0. A level that comes back after a wrong answer is therefore not given the same
        // one for ever.
        if (!game.Tap(std::string(kQuiz) + "/Answers/Answer" + std::to_string(attempts % 3) +
                      "/Button"))
            continue;  // something came up over the quiz
        // The verdict or the watchdog's reload.
        ASSERT_TRUE(PumpUntil([] { return !SongManager::Instance()->AwaitingVerdict(); }, 12))
            << "no verdict nor reload at level " << level;
    }
    EXPECT_GT(level, kLevels);
    // A plane that was never reached has no entry; the lookup then creates a 0 and the failure
    // names the plane.
    for (const char* plane : {"draw", "rain", "bubble", "sign", "task"})
        EXPECT_EQ(used[plane], 1) << plane << " not used";
    // This guards the test itself, since a kind that never occurred was never survived. The kinds
    // met depend on the seed and the requests made, so changing the seed, the share, the paths or
    // the number of levels can make it fail with the game unchanged.
    for (Fault kind :
         {Fault::Status500, Fault::Status403, Fault::Truncated, Fault::Empty, Fault::RandomBytes,
          Fault::InvalidUtf8, Fault::WrongTypes, Fault::Nulls, Fault::Negative, Fault::Extreme,
          Fault::Huge, Fault::Html, Fault::Delay, Fault::Dropped})
        EXPECT_GT(redFaults->Count(kind), 0u) << fakes::FaultInjector::Name(kind);

    // What the game stored survives its run intact.
    const double storedMoney = vumo::cashRedPacket::CGBase::GetPlayerMoney();
    // Half a cent of tolerance allows for binary rounding but not for a difference of one cent.
    EXPECT_NEAR(storedMoney, LastGoodValues().first, 0.005);
    // The runtime goes down before the file is opened, so the check sees what the game left behind
    // and not a store still in use.
    game.Close();
    sqlite3* db = nullptr;
    // Opened read-only, so the check cannot alter the file, and a missing one fails here instead
    // of being created empty.
    ASSERT_EQ(
        sqlite3_open_v2((dir / "data/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    std::string check;
    // SQLite gives the single row "ok" for a sound file and one row per problem otherwise. The
    // rows are joined, so the failure message shows them. If the query itself fails, the text
    // stays empty and the comparison fails as well.
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            // Zero tells SQLite to go on with the next row.
            return 0;
        },
        &check, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(check, "ok");
    std::cout << "[ faults ] " << FaultLog() << "\n[ time   ] "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s, " << attempts << " attempts\n";
}

}  // namespace
