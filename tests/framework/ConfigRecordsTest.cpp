#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/AppConfig.h"
#include "framework/config/BuildConfig.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/runtime/ObjectStorage.h"

using namespace VumoGames::Config;

namespace {

// Collects error lines while alive.
struct ErrorLog {
    std::vector<std::string> lines;
    int id = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogLevel level) {
            if (level == engine::LogLevel::Error) lines.push_back(text);
        });
    ~ErrorLog() { engine::Log::RemoveListener(id); }
    bool Has(const std::string& text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST(ConfigRecords, MissingKeysKeepTheirDefaults) {
    GameConfig c;
    ASSERT_TRUE(engine::Json::Read(R"({"userLabel":"UserB"})", c));
    EXPECT_EQ(c.getUserLabel(), "UserB");
    EXPECT_EQ(c.getLabelRatio(), 100);
    EXPECT_EQ(c.getReenterAdTime(), 3);
    EXPECT_EQ(c.getOpenRedTimes(), 5);
    EXPECT_DOUBLE_EQ(c.shouldOpenDataTrackerProbability(), 1.0);
    EXPECT_EQ(c.MaxLives, 5);
    EXPECT_TRUE(c.Release);
    EXPECT_TRUE(c.isOpenWheel);
    EXPECT_FLOAT_EQ(c.thresholdInterval, 98);
    EXPECT_FLOAT_EQ(c.musicVolume, 1);
    EXPECT_FALSE(c.redPacketConfig.isOpenRedEnvelope);
    EXPECT_TRUE(c.redPacketConfig.isForceOpenRed);
    EXPECT_FLOAT_EQ(c.redPacketConfig.red3_888InterVideoMinPiece, 0.01525f);
    EXPECT_EQ(c.redPacketConfig.red4_GamePassOpenWindowInterval, 15);
    EXPECT_TRUE(c.adConfigs.empty());
}

TEST(ConfigRecords, ReadsEveryLevelOfTheRecordChain) {
    GameConfig c;
    ASSERT_TRUE(engine::Json::Read(R"({
        "openDebugLog": true, "ReenterAdTime": 7, "atadInfoParameters": ["a", "b"],
        "redPacketConfig": {"isOpenRedEnvelope": true, "redPacketServerUrl": ["http://x/"],
                            "maxSignDay": 20},
        "adConfigs": [{"adID": "debug", "loadTimeout": 3, "rewardID": "r1,r2"}, {"adID": "b"}],
        "MaxLives": 8, "Release": false, "backVolume": 0.25})",
                                   c));
    EXPECT_TRUE(c.shouldOpenDebugLog());
    EXPECT_EQ(c.getReenterAdTime(), 7);
    EXPECT_EQ(c.getAtadInfoParameters(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(c.redPacketConfig.isOpenRedEnvelope);
    EXPECT_EQ(c.redPacketConfig.redPacketServerUrl, (std::vector<std::string>{"http://x/"}));
    EXPECT_EQ(c.redPacketConfig.maxSignDay, 20);
    ASSERT_EQ(c.adConfigs.size(), 2u);
    EXPECT_TRUE(c.adConfigs[0].checkLoadTimeout());
    EXPECT_FALSE(c.adConfigs[1].checkLoadTimeout());
    EXPECT_TRUE(c.adConfigs[1].enableReenterAd);
    EXPECT_FLOAT_EQ(c.adConfigs[1].defaultRewardPrice, 10);
    EXPECT_EQ(c.MaxLives, 8);
    EXPECT_FALSE(c.Release);
    EXPECT_FLOAT_EQ(c.backVolume, 0.25f);
}

TEST(ConfigRecords, PlacementIdsSplitAtCommas) {
    struct Case {
        std::string ids;
        std::vector<std::string> expected;
    } cases[] = {{"a,b", {"a", "b"}}, {"", {""}}, {"one", {"one"}}, {"a,", {"a", ""}}};
    for (const auto& c : cases) {
        AdConfig ad;
        ad.rewardID = c.ids;
        ad.interstitialID = c.ids;
        EXPECT_EQ(ad.getRewardIDs(), c.expected) << c.ids;
        EXPECT_EQ(ad.getInterstitialIDs(), c.expected) << c.ids;
    }
}

TEST(AppConfigTest, EventPairsBuildMapsOnlyWhenEven) {
    engine::AndroidBridge::Reset();
    engine::PlayerPrefs::DeleteAll();
    {
        ErrorLog log;
        AppConfig app;
        app.trackingIOEvent = {"a", "A", "b"};
        app.thinkingdatEvent = {"t", "T"};
        app.init();
        EXPECT_TRUE(log.Has("热云事件配置长度必须是偶数!"));
        EXPECT_TRUE(app.trackingIOEventDict.empty());
        EXPECT_TRUE(app.thinkingdatEventDict.empty());
    }
    {
        ErrorLog log;
        AppConfig app;
        app.adjustKey = "key";
        app.adjustTrackEvent = {"x"};
        app.trackingIOEvent = {"a", "A"};
        app.init();
        EXPECT_TRUE(log.Has("adjust事件配置有误!"));
        EXPECT_EQ(app.GetTrackingIOEvent("a"), "A");
        EXPECT_FALSE(app.GetAdjustTrackEvent("x"));
    }
    {
        AppConfig app;
        app.trackingIOEvent = {"a", "A"};
        app.thinkingdatEvent = {"t", "T"};
        app.adjustTrackEvent = {"j", "J"};
        app.init();
        EXPECT_EQ(app.GetTrackingIOEvent("a"), "A");
        EXPECT_EQ(app.GetThinkingdatEvent("t"), "T");
        EXPECT_EQ(app.GetAdjustTrackEvent("j"), "J");
        EXPECT_FALSE(app.GetTrackingIOEvent("missing"));
    }
}

TEST(AppConfigTest, FirstStoredChannelStaysForTheInstallation) {
    engine::AndroidBridge::Reset();
    engine::PlayerPrefs::DeleteAll();
    AppConfig app;
    EXPECT_EQ(app.GetChannelID(), "default");
    engine::AndroidBridge::SetSetting("ZKChannelID", "store2");
    EXPECT_EQ(app.GetChannelID(), "default");
    EXPECT_EQ(app.channelID, "store2");

    engine::PlayerPrefs::DeleteAll();
    AppConfig fresh;
    EXPECT_EQ(fresh.GetChannelID(), "store2");
    engine::AndroidBridge::Reset();
}

TEST(AppConfigTest, LocalizedConfigFallsBackToTheFirst) {
    AppConfig app;
    EXPECT_EQ(app.GetLocalizedConfig("cn"), nullptr);
    app.localizedConfigs.resize(2);
    app.localizedConfigs[0].lang = "cn";
    app.localizedConfigs[0].configURL = "c";
    app.localizedConfigs[1].lang = "en";
    app.localizedConfigs[1].configURL = "e";
    EXPECT_EQ(app.GetLocalizedConfig("en")->configURL, "e");
    EXPECT_EQ(app.GetLocalizedConfig("fr")->configURL, "c");
    app.fakeApplicationID = "fake.id";
    app.applicationID = "real.id";
    EXPECT_EQ(app.GetFakeOrRealApplicationID(), "fake.id");
    app.fakeApplicationID.clear();
    EXPECT_EQ(app.GetFakeOrRealApplicationID(), "real.id");
    EXPECT_EQ(Utils::Capitialize("red"), "Red");
    EXPECT_EQ(Utils::Capitialize(""), "");
}

// The repository's resources: an offline game that needs no server and holds no secrets.
TEST(BuiltInResources, OfflineConfigAndEmptyKeys) {
    GameConfigHelper::Reset();
    GameConfig local;
    ASSERT_TRUE(engine::Json::Read(GameConfigHelper::GetLocalConfig(), local));
    EXPECT_FALSE(local.Release);
    EXPECT_FALSE(local.redPacketConfig.isOpenRedEnvelope);
    auto ad = GameConfigHelper::GetLocalAdConfig();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->adID, "debug");

    AppConfig* app = AppConfig::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(AppConfig::Instance(), app);
    for (const std::string* key :
         {&app->vumoMd5Key, &app->qxrMd5Key, &app->thinkingdataKey, &app->trackingIOKey,
          &app->adjustKey, &app->gdtActionSecret, &app->umengKey, &app->wxAppId,
          &app->attributionKey, &app->adTrackingKey, &app->objectStoragePassword})
        EXPECT_TRUE(key->empty());
    ASSERT_FALSE(app->localizedConfigs.empty());
    for (const auto& localized : app->localizedConfigs) EXPECT_TRUE(localized.configURL.empty());
}

// The store's password is an application setting: an operator's overlay that sets it opens the
// store, the repository's empty one keeps it shut.
TEST(AppConfigStorePassword, LoadingTheSettingsHandsThePasswordToTheStore) {
    struct TempData : DataPath {
        std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("fw-appconfig-store-" + std::to_string(::getpid()));
        std::string Path() override { return root.string(); }
    } data;
    struct Slot {
        int level = 0;
        void Map(engine::JsonMapper& m) { m("level", level); }
    };
    AppConfig app;
    ASSERT_TRUE(engine::Json::Read(R"({"objectStoragePassword":"operator-store-pass-01"})", app));
    app.init();
    EXPECT_TRUE(ObjectStorage::HasPassword());
    ObjectStorage store("Saves", &data);
    ASSERT_TRUE(store.Save("slot", Slot{7}));
    auto loaded = store.Load<Slot>("slot");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 7);

    AppConfig repository;
    ASSERT_TRUE(engine::Json::Read(R"({"objectStoragePassword":""})", repository));
    repository.init();
    EXPECT_FALSE(ObjectStorage::HasPassword());
    EXPECT_FALSE(store.Save("slot", Slot{8}));
    EXPECT_FALSE(store.Load<Slot>("slot"));
    std::filesystem::remove_all(data.root);
}
