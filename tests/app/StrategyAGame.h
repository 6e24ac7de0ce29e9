/*
 * Drives a scripted game in a fixed order: replies are queued on the fake servers, the overlay is
 * written with their addresses, and only then the game opens and plays up to level 1. A test
 * changes redConfig or newRivals before StartToFirstLevel, because the overlay takes their values
 * at that moment. The free functions build the JSON bodies that the fakes send. Afterwards a test
 * acts by tapping answers and envelope controls, and reads the result from the live objects or
 * from the requests that the fakes recorded.
 */
#pragma once
// The real game of a strategy-"A" player on the manual clock against the fake servers: the
// operator's settings with the fakes' addresses, the registration as "A", the song list, and
// helpers to answer, tap the envelope's controls and read what the player sees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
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
#include "framework/gameui/UIManager.h"
#include "framework/startup/GameConfigManager.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

namespace strategya {

using gametest::GameRun;
using gametest::ReadFile;
using gametest::WriteFile;
using Json = nlohmann::json;
using vumo::cashRedPacket::RedEnvelopeManager;

inline constexpr const char* kSignKey = "envelope-game-test-key";
inline constexpr int64_t kPlayerId = 6160;
using gametest::kQuiz;
inline constexpr const char* kPassPath = "//b/signature/pass";
inline constexpr const char* kSongPath = "/song/get/song";
inline constexpr const char* kLookAd = "/look/ad/v2";
inline constexpr const char* kCash = "/cash/v2";

using gametest::Level;

// Both ends are included, so Levels(1, 3) has three entries; a start above the end gives an empty
// array.
inline Json Levels(int from, int to) {
    Json levels = Json::array();
    for (int id = from; id <= to; ++id) levels.push_back(Level(id));
    return levels;
}

inline std::string SongList(int levelId, const Json& levels) {
    return Json{{"levelId", levelId},
                {"reservePassList", levels.dump()},
                {"lifeState", 0},
                {"configMaxPassCount", 100}}
        .dump();
}

// A strategy-"A" pass: no cash through the pass, the next levels.
inline std::string PassReply(int result, int levelId, int errorCount = 0) {
    // The total of passes is set equal to the level, and one further level is supplied: a reply
    // for level 4 carries level 5 in its list.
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

inline std::string LoginRecord(double sumCash, bool hasRedPacket) {
    return Json{{"id", kPlayerId},
                {"hasRedPacket", hasRedPacket},
                {"sumCash", sumCash},
                {"surplusTurntableNum", 3},
                {"cashLimit", 100}}
        .dump();
}

// The amount is passed as text, so a test chooses its exact digits, while the sum is a number.
inline std::string CashReply(const std::string& redMoney, double sumCash) {
    return Json{{"redMoney", redMoney}, {"sumCash", sumCash}, {"hasRedPacket", false}}.dump();
}

class StrategyAGame : public gametest::ServerGameFixture {
protected:
    StrategyAGame() : ServerGameFixture("envelope", kSignKey) {}
    Json redConfig = {{"isOpenRedEnvelope", true},      {"firstRedPacketInterval", 15},
                      {"getRedPacketFailInterval", 30}, {"getRedPacketSuccessInterval", 50},
                      {"getRedPacketWaitInterval", 20}, {"redPacketCloseEventNum", 2}};
    bool newRivals = false;

    void SetUp() override {
        ServeFakes(12, kPlayerId);
        // The login and the shown flag are static and outlive a single test, so they are reset
        // here in case an earlier test left them set.
        vumo::cashRedPacket::GCLogin::Instance.reset();
        RedEnvelopeManager::isShow = false;
        engine::AndroidBridge::RegisterStatic("cn.vumo.plugin.GamePlugin", "GetLanguage",
                                              [](auto&) { return engine::JavaValue("zh"); });
        // The language is fixed in both places it can be read from here, so the texts do not
        // depend on the machine's own language.
        vumo::cashRedPacket::Red1LanguageLocalizationManager::systemLanguageHook = [] {
            return std::string("zh");
        };
    }
    void TearDown() override {
        // The game closes first, while the bridge and the hook it may call are still there; the
        // base fixture's own clean-up comes last.
        game.Close();
        engine::AndroidBridge::Reset();
        vumo::cashRedPacket::Red1LanguageLocalizationManager::systemLanguageHook = nullptr;
        vumo::cashRedPacket::GCLogin::Instance.reset();
        ServerGameFixture::TearDown();
    }

    void WriteOverlay() {
        ServerGameFixture::WriteOverlay([this](Json& c) {
            c["isOpenNewAI"] = newRivals;
            c["CPLevelInterval"] = 1000;
            // Works on a copy, so redConfig stays free of the address, which is taken from the
            // running fake. The assignment replaces the whole section, so keys missing from
            // redConfig are missing from the overlay too.
            Json rp = redConfig;
            rp["redPacketServerUrl"] = {red.BaseUrl()};
            c["redPacketConfig"] = rp;
        });
    }

    // Registration (with `record`, or none), the song list, up to level 1 on screen.
    void StartToFirstLevel(const std::string& record) {
        // Replies and overlay are in place before Open, since the game registers and fetches songs
        // on its way to the first level. On failure the message lists what the fakes rejected.
        red.ScriptRegister("A", record);
        songs.Script(kSongPath, {200, SongList(1, Levels(1, 3)), {}});
        WriteOverlay();
        Open();
        ASSERT_TRUE(game.EnterMainScene());
        ASSERT_TRUE(QuizAt(1)) << Rejections();
    }

    // Besides an active quiz it asks for the given level, so a quiz still showing the previous
    // level does not count.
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
        // The count is taken before the tap, so only a new pass request ends the wait. True means
        // that the request arrived, not that its reply has been handled.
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
        // A missing label gives a marker with its path instead of an empty string, so a failed
        // comparison shows what was not found.
        return text ? text->text : "<none: " + path + ">";
    }
    bool TapEnvelope(const std::string& path) {
        // Lets 0.6 seconds of game time pass first, then looks the control up, so the tap goes to
        // the object that exists after the wait.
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
        // Of the song server's requests, only those with a reason are listed; an empty result
        // means neither fake rejected anything.
        for (const auto& r : songs.Requests())
            if (!r.rejection.empty()) all += r.path + ": " + r.rejection + "; ";
        return all;
    }
};

}  // namespace strategya
