// The song quiz of a strategy-"A" player, driven end to end through the real game on the manual
// clock against the fake servers: the registration and login, the envelope's offers as the
// player answers, opening (the first for free, later ones behind the "OpenRed" video), the
// intervals and counters, and the fail settlement that waits for the envelope.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/GameRun.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/JavaValue.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "fakes/ClipHost.h"
#include "fakes/FakeAdAdapter.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/GameConfigManager.h"
#include "framework/UIManager.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

using gametest::GameRun;
using Json = nlohmann::json;
using vumo::cashRedPacket::RedEnvelopeManager;

namespace {

constexpr const char* kSignKey = "envelope-game-test-key";
constexpr const char* kPackage = "com.songquiz.desktop";
constexpr int64_t kPlayerId = 6160;
constexpr const char* kQuiz = "MainScene(Clone)/Quiz";
constexpr const char* kPassPath = "//b/signature/pass";
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kLookAd = "/look/ad/v2";
constexpr const char* kCash = "/cash/v2";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

Json Level(int id) {
    std::string n = std::to_string(id);
    return {{"passID", id},
            {"fileName", "clip" + n},
            {"names", {"A" + n, "B" + n, "C" + n}},
            {"type", 1}};
}

Json Levels(int from, int to) {
    Json levels = Json::array();
    for (int id = from; id <= to; ++id) levels.push_back(Level(id));
    return levels;
}

std::string SongList(int levelId, const Json& levels) {
    return Json{{"levelId", levelId},
                {"reservePassList", levels.dump()},
                {"lifeState", 0},
                {"configMaxPassCount", 100}}
        .dump();
}

// A strategy-"A" pass: no cash through the pass, the next levels.
std::string PassReply(int result, int levelId, int errorCount = 0) {
    return Json{{"result", result},
                {"redMoney", 0},
                {"gold", 0},
                {"bonusType", 0},
                {"currentMoney", 0},
                {"totalPassCount", levelId},
                {"hadAdShow", 0},
                {"levelId", levelId},
                {"reservePassList", Levels(levelId + 1, levelId + 1).dump()},
                {"lifeState", 0},
                {"errorCount", errorCount}}
        .dump();
}

std::string LoginRecord(double sumCash, bool hasRedPacket) {
    return Json{{"id", kPlayerId},
                {"hasRedPacket", hasRedPacket},
                {"sumCash", sumCash},
                {"surplusTurntableNum", 3},
                {"cashLimit", 100}}
        .dump();
}

std::string CashReply(const std::string& redMoney, double sumCash) {
    return Json{{"redMoney", redMoney}, {"sumCash", sumCash}, {"hasRedPacket", false}}.dump();
}

class EnvelopeGameTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("songquiz-envelope-" + std::to_string(::getpid()));
    fakes::RedPacketServer red{kSignKey, kPackage};
    fakes::GameServer songs{kSignKey, kPackage};
    fakes::ClipHost clips;
    GameRun game;
    Json redConfig = {{"isOpenRedEnvelope", true},      {"firstRedPacketInterval", 15},
                      {"getRedPacketFailInterval", 30}, {"getRedPacketSuccessInterval", 50},
                      {"getRedPacketWaitInterval", 20}, {"redPacketCloseEventNum", 2}};
    bool newRivals = false;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::string mp3 = ReadFile(std::filesystem::path(SONGQUIZ_SOURCE_DIR) /
                                   "assets/StreamingAssets/LocalMusic/0_2.text");
        ASSERT_FALSE(mp3.empty());
        for (int id = 1; id <= 12; ++id) clips.Put("clip" + std::to_string(id), mp3);
        songs.SetPlayerId(kPlayerId);
        fakes::FakeAdAdapter::Install({"fakea"});
        auto& net = fakes::FakeAdAdapter::Network("fakea");
        net.reward.loaded = net.interstitial.loaded = true;
        net.reward.show = net.interstitial.show = {fakes::FakeAdAdapter::Ending::Completed, 3};
        vumo::cashRedPacket::GCLogin::Instance.reset();
        RedEnvelopeManager::isShow = false;
        engine::AndroidBridge::RegisterStatic("cn.vumo.plugin.GamePlugin", "GetLanguage",
                                              [](auto&) { return engine::JavaValue("zh"); });
    }
    void TearDown() override {
        game.Close();
        fakes::FakeAdAdapter::Uninstall();
        SongPoolManager::ClipHostUrl.clear();
        engine::AndroidBridge::Reset();
        vumo::cashRedPacket::GCLogin::Instance.reset();
        std::filesystem::remove_all(dir);
    }

    void WriteOverlay() {
        auto assets = std::filesystem::path(SONGQUIZ_SOURCE_DIR) / "assets/Resources/Configs";
        Json app = Json::parse(ReadFile(assets / "AppConfig.json"));
        app["vumoMd5Key"] = kSignKey;
        app["applicationID"] = kPackage;
        app["clipHostURL"] = clips.BaseUrl();
        WriteFile(dir / "overlay/Configs/AppConfig.json", app.dump(1));
        Json configs = Json::parse(ReadFile(assets / "GameConfig/GameConfig.json"));
        Json& c = configs["configs"][0];
        c["Release"] = true;
        c["isOpenAI"] = false;
        c["isOpenNewAI"] = newRivals;
        c["CPLevelInterval"] = 1000;
        Json rp = redConfig;
        rp["redPacketServerUrl"] = {red.BaseUrl()};
        c["redPacketConfig"] = rp;
        c["adConfigs"] = Json::array({{{"adID", "fakea"},
                                       {"enableInterstitial", true},
                                       {"enableReward", true},
                                       {"enableBanner", true},
                                       {"enableNative", false},
                                       {"rewardID", "fakea-reward"},
                                       {"interstitialID", "fakea-inter"},
                                       {"bannerID", "fakea-banner"}}});
        WriteFile(dir / "overlay/Configs/GameConfig/GameConfig.json", configs.dump(1));
    }

    // Registration (with `record`, or none), the song list, up to level 1 on screen.
    void StartToFirstLevel(const std::string& record) {
        red.ScriptRegister("A", record);
        songs.Script(kSongPath, {200, SongList(1, Levels(1, 3)), {}});
        WriteOverlay();
        game.Open((dir / "data").string(), (dir / "overlay").string());
        GameConfigManager::Hooks().setServerUrls = [this](const std::vector<std::string>&) {
            GameNet::GameNetWorkManager::SetUrl(songs.BaseUrl());
        };
        ASSERT_TRUE(game.EnterMainScene());
        ASSERT_TRUE(QuizAt(1)) << Rejections();
    }

    bool PumpUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += 1.f / 60) {
            if (done()) return true;
            game.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    void Pump(float seconds) {
        PumpUntil([] { return false; }, seconds);
    }
    bool QuizAt(int level) {
        return PumpUntil(
            [level] {
                SongManager* s = SongManager::Instance();
                return GameRun::Active(kQuiz) && s && s->curLevelData &&
                       s->curLevelData->passID == level && s->curIndex == -1;
            },
            20);
    }
    static std::string Answer(int i) {
        return std::string(kQuiz) + "/Answers/Answer" + std::to_string(i) + "/Button";
    }
    bool AnswerWith(int i) {
        const size_t before = red.RequestsTo(kPassPath).size();
        if (!game.Tap(Answer(i))) return false;
        return PumpUntil([&] { return red.RequestsTo(kPassPath).size() > before; }, 3);
    }
    static engine::GameObject* Envelope(const std::string& path) {
        RedEnvelopeManager* envelope = RedEnvelopeManager::Instance();
        return envelope ? envelope->gameObject().FindChild(path) : nullptr;
    }
    static bool Shows(const std::string& path) {
        engine::GameObject* go = Envelope(path);
        return go && go->activeInHierarchy();
    }
    static std::string EnvelopeText(const std::string& path) {
        engine::GameObject* go = Envelope(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none: " + path + ">";
    }
    bool TapEnvelope(const std::string& path) {
        game.Seconds(0.6f);
        engine::GameObject* go = Envelope(path);
        if (!go || !game.runtime->ui().Tap(go)) return false;
        game.Frames(2);
        return true;
    }
    static bool Shown(WindowType type) {
        UIManager* ui = UIManager::Instance();
        return ui && ui->IsShown(type);
    }
    std::string Rejections() const {
        std::string all;
        for (const auto& r : red.Rejections()) all += r + "; ";
        for (const auto& r : songs.Requests())
            if (!r.rejection.empty()) all += r.path + ": " + r.rejection + "; ";
        return all;
    }
};

TEST_F(EnvelopeGameTest, AFreshInstallRegistersStartsTheQuizAndShowsTheBalance) {
    StartToFirstLevel(LoginRecord(1.5, false));
    EXPECT_EQ(red.RequestsTo("/register").size(), 1u);
    EXPECT_TRUE(red.RequestsTo("/login/v2").empty()) << "the registration brought the record";
    EXPECT_TRUE(Shows("GetCash"));
    EXPECT_EQ(EnvelopeText("GetCash/CashNum/Text"), "1.5元");
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(std::to_string(kPlayerId) + "PlayerMoney"), 1.5f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("0PlayerMoney"));
    EXPECT_EQ(Json::parse(songs.Requests().at(0).body)["userID"], kPlayerId);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(EnvelopeGameTest, ARegistrationWithoutARecordSendsTheLoginAndStillStarts) {
    red.Script("/login/v2", {200, LoginRecord(0.8, false), {}});
    StartToFirstLevel("");
    ASSERT_EQ(red.RequestsTo("/login/v2").size(), 1u);
    EXPECT_EQ(EnvelopeText("GetCash/CashNum/Text"), "0.8元");
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(EnvelopeGameTest, TheFirstAnswerAsksForAPacketAndOpeningIsFreeOnceThenBehindTheVideo) {
    StartToFirstLevel(LoginRecord(0, false));
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    red.Script(kPassPath, {200, PassReply(1, 2), {}});
    red.Script(kLookAd, {200, Json{{"hasRedPacket", true}}.dump(), {}});
    red.Script(kCash, {200, CashReply("0.3", 0.3), std::chrono::milliseconds(300)});
    ASSERT_TRUE(AnswerWith(1));
    ASSERT_TRUE(PumpUntil([&] { return !red.RequestsTo(kLookAd).empty(); }, 2));
    EXPECT_EQ(Json::parse(red.RequestsTo(kLookAd).at(0).body)["currentPassedID"], -1);
    ASSERT_TRUE(PumpUntil([] { return Shows("WaitOpen"); }, 3)) << Rejections();
    EXPECT_NE(EnvelopeText("WaitOpen/Desc").find("新手专属红包!"), std::string::npos);
    EXPECT_FALSE(Shows("WaitOpen/Close"));
    game.Seconds(2.05f);
    EXPECT_TRUE(Shows("WaitOpen/Close"));

    // The first open is free; a fast second tap sends nothing more.
    ASSERT_TRUE(TapEnvelope("WaitOpen/OpenBtn"));
    ASSERT_TRUE(game.runtime->ui().Tap(Envelope("WaitOpen/OpenBtn")));
    game.Frames(2);
    ASSERT_TRUE(PumpUntil([] { return Shows("HaveOpen"); }, 3)) << Rejections();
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
    red.Script(kCash, {200, CashReply("0.5", 0.8), {}});
    ASSERT_TRUE(RedEnvelopeManager::Instance()->CheckRedPacketNew(nullptr));
    ASSERT_TRUE(TapEnvelope("WaitOpen/OpenBtn"));
    EXPECT_EQ(net.reward.shows, 1);
    EXPECT_EQ(net.reward.lastPosition, "OpenRed");
    ASSERT_TRUE(PumpUntil([] { return Shows("HaveOpen"); }, 3)) << Rejections();
    EXPECT_EQ(red.RequestsTo(kCash).size(), 2u);
    EXPECT_EQ(EnvelopeText("HaveOpen/CurrRedNum"), "0.5元");
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(EnvelopeGameTest, AnswersWithinTheFirstIntervalAskNothingAndUnopenedClosesAreCounted) {
    StartToFirstLevel(LoginRecord(0, false));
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
    ASSERT_TRUE(RedEnvelopeManager::Instance()->CheckRedPacketNew(nullptr));
    game.Seconds(2.1f);
    ASSERT_TRUE(TapEnvelope("WaitOpen/Close"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RedPacketCloseCount"), 0) << "the event fired";
}

TEST_F(EnvelopeGameTest, WithRivalsOnTheFailWindowWaitsForTheWaitingPacketToClose) {
    newRivals = true;
    StartToFirstLevel(LoginRecord(1, true));
    red.Script(kPassPath, {200, PassReply(0, 1, 1), {}});
    ASSERT_TRUE(AnswerWith(2));
    ASSERT_TRUE(PumpUntil([] { return Shows("WaitOpen"); }, 5)) << Rejections();
    Pump(1.5f);
    EXPECT_FALSE(Shown(WindowType::GameFailWindow)) << "the envelope comes first";
    game.Seconds(1);
    ASSERT_TRUE(TapEnvelope("WaitOpen/Close"));
    ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::GameFailWindow); }, 3));
}

}  // namespace
