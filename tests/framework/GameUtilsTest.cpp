#include "framework/util/GameUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/LogCapture.h"

using VumoGames::Utils::GameUtils;

TEST(GameUtilsTest, NetSignMatchesIndependentMd5) {
    // Expected digests from `printf '%s' '<id><body><time><key>' | md5sum`.
    GameUtils::SetSignKey("testkey");
    struct Case {
        int64_t id;
        const char* body;
        int64_t time;
        const char* md5;
    };
    const Case cases[] = {
        {123, R"({"a":1})", 1700000000000, "b89c7284c5d65b63687285d081dc6891"},
        {-5, R"({"userID":-5,"name":"歌曲"})", 0, "c4cb6c64768bd5652fcd1b771e08255b"},
        {42, "", 1700000000000, "398fffb3273fb7ac16cee1d3cbaad675"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::GetNetSign(c.id, c.body, c.time), c.md5);
    GameUtils::SetSignKey("");
}

TEST(GameUtilsTest, Md5Forms) {
    EXPECT_EQ(GameUtils::MD5Encrypt("hello"), "5d41402abc4b2a76b9719d911017c592");
    EXPECT_EQ(GameUtils::MD5Encrypt("hello", 16), "bc4b2a76b9719d91");
    EXPECT_EQ(GameUtils::MD5Encrypt("hello", 32), "5d41402abc4b2a76b9719d911017c592");
    EXPECT_EQ(GameUtils::MD5Encrypt(""), "");
}

TEST(GameUtilsTest, Md5OverOtherEncodings) {
    using VumoGames::Utils::TextEncoding;
    // Expected digests from `printf '%s' '歌曲' | iconv -t <encoding> | md5sum`.
    EXPECT_EQ(GameUtils::MD5Encrypt("歌曲", TextEncoding::UTF8()), GameUtils::MD5Encrypt("歌曲"));
    EXPECT_EQ(GameUtils::MD5Encrypt("hello", TextEncoding::ASCII()),
              "5d41402abc4b2a76b9719d911017c592");
    EXPECT_EQ(GameUtils::MD5Encrypt("歌曲", TextEncoding::Unicode()),
              "caa9fea5bbeb644c08a005df072cac96");
    EXPECT_EQ(GameUtils::MD5Encrypt("歌曲", TextEncoding::GBK()),
              "71f8906381fc4c7312b7790314802d32");
    EXPECT_EQ(GameUtils::MD5Encrypt("", TextEncoding::Unicode()), "");
    LogCapture log;
    EXPECT_EQ(GameUtils::MD5Encrypt("歌曲", TextEncoding::ASCII()), "");
    EXPECT_TRUE(log.Contains("cannot be written in ASCII"));
    EXPECT_EQ(GameUtils::MD5Encrypt("x", TextEncoding("NO-SUCH-ENCODING")), "");
    EXPECT_TRUE(log.Contains("unknown encoding"));
}

TEST(GameUtilsTest, CompareVersion) {
    struct Case {
        const char *a, *b;
        int expected;
    };
    const Case cases[] = {{"1.2", "1.2.0", 0}, {"1.10", "1.9", 1},  {"2", "10", -1},
                          {"1.0.1", "1", 1},   {"0.9", "0.10", -1}, {"3.1", "3.1", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::compareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;

    std::vector<std::string> errors;
    int id =
        engine::Log::AddListener([&](const std::string& t, const std::string&, engine::LogLevel l) {
            if (l == engine::LogLevel::Error) errors.push_back(t);
        });
    EXPECT_EQ(GameUtils::compareVersion("1.x", "1.0"), 0);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(GameUtilsTest, TimeTexts) {
    struct Case {
        int64_t ms;
        const char* text;
    };
    const Case cases[] = {{3723000, "01:02:03"},
                          {0, "00:00:00"},
                          {100 * GameUtils::HOUR_IN_MILLIS, "100:00:00"},
                          {25 * GameUtils::HOUR_IN_MILLIS + 59999, "25:00:59"},
                          {10 * GameUtils::MINUTE_IN_MILLIS + 10000, "00:10:10"}};
    for (const Case& c : cases) EXPECT_EQ(GameUtils::formatLeftTime(c.ms), c.text) << c.ms;

    // 2023-11-14 22:13:20.123 UTC
    const int64_t t = 1700000000123;
    EXPECT_EQ(GameUtils::TimeFormat(GameUtils::ConvertTimeMillis(t)), "2023/11/14 22:13:20");
    EXPECT_EQ(GameUtils::getTodayZeroTime(t), 1699920000000);
    EXPECT_EQ(GameUtils::GetTimeIntervalDays(
                  GameUtils::ConvertTimeMillis(t),
                  GameUtils::ConvertTimeMillis(1699920000000 + 3 * GameUtils::DAY_IN_MILLIS)),
              3);
    EXPECT_EQ(
        GameUtils::GetTimeIntervalDays(GameUtils::ConvertTimeMillis(t + GameUtils::DAY_IN_MILLIS),
                                       GameUtils::ConvertTimeMillis(t)),
        -1);
}

TEST(GameUtilsTest, SameDayFollowsTheUtcDate) {
    engine::SetNowOverride(1700000000123);
    EXPECT_FALSE(GameUtils::isSameDay(0));
    EXPECT_TRUE(GameUtils::isSameDay(1699920000000));
    EXPECT_FALSE(GameUtils::isSameDay(1699920000000 - 1));
    EXPECT_EQ(GameUtils::getTodayZeroTime(0), 1699920000000);
    EXPECT_EQ(GameUtils::CurrentTimeMillis(), 1700000000123);
    engine::SetNowOverride(std::nullopt);
}

TEST(GameUtilsTest, InstallIdIsKeptAcrossRestarts) {
    auto file = std::filesystem::temp_directory_path() /
                ("fw1-prefs-" + std::to_string(::getpid()) + ".sqlite3");
    ASSERT_TRUE(engine::PlayerPrefs::Open(file.string()));
    engine::PlayerPrefs::DeleteKey(GameUtils::CommonUtils_UDID);
    std::string udid = GameUtils::GetUDID();
    // A hyphenated GUID, "-" and the time in milliseconds.
    EXPECT_EQ(udid.size(), 36u + 1 + std::to_string(GameUtils::CurrentTimeMillis()).size());
    EXPECT_EQ(udid[8], '-');
    EXPECT_EQ(udid[36], '-');
    EXPECT_EQ(GameUtils::GetUDID(), udid);
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(file.string()));
    EXPECT_EQ(GameUtils::GetUDID(), udid);
    engine::PlayerPrefs::Close();
    std::filesystem::remove(file);
}

TEST(GameUtilsTest, AccountPrefersTheAndroidId) {
    engine::PlayerPrefs::DeleteKey("vumo_account");
    GameUtils::SetAndroidIdSource([] { return std::string("a1b2c3"); });
    EXPECT_EQ(GameUtils::GetAccount(), "a1b2c3");
    GameUtils::SetAndroidIdSource([] { return std::string(); });
    std::string account = GameUtils::GetAccount();
    EXPECT_EQ(account.size(), 32u);
    EXPECT_EQ(account.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(GameUtils::GetAccount(), account);
    GameUtils::SetAndroidIdSource(nullptr);
    engine::PlayerPrefs::DeleteKey("vumo_account");
}

TEST(GameUtilsTest, FlatDictionariesAndText) {
    std::vector<std::pair<std::string, std::string>> entries{{"a", "1"}, {"b", "x y"}};
    EXPECT_EQ(GameUtils::DictionaryToJson(entries), R"({"a": "1","b": "x y"})");
    auto dict = GameUtils::JsonToDictionary(R"({"s":"text","n":12,"f":true,"o":{"k":1}})");
    EXPECT_EQ(dict["s"], "text");
    EXPECT_EQ(dict["n"], "12");
    EXPECT_EQ(dict["f"], "True");
    EXPECT_EQ(dict["o"], R"({"k":1})");
    EXPECT_TRUE(GameUtils::JsonToDictionary("[1,2]").empty());
    EXPECT_EQ(GameUtils::Capitialize("songQuiz"), "SongQuiz");
    EXPECT_EQ(GameUtils::Capitialize(""), "");
}

namespace GameNet {
struct GCData {
    virtual ~GCData() = default;
    virtual std::string Kind() const { return "base"; }
};
struct GCData_Rank : GCData {
    std::string Kind() const override { return "rank"; }
};
}  // namespace GameNet

namespace Other {
struct GCData_Rank {};
}  // namespace Other

TEST(GameUtilsTest, ClassLookupByFullThenSimpleName) {
    const auto& info = GameUtils::RegisterClass<GameNet::GCData_Rank, GameNet::GCData>();
    GameUtils::RegisterClass<Other::GCData_Rank>();
    EXPECT_EQ(info.fullName, "GameNet.GCData_Rank");
    EXPECT_EQ(info.name, "GCData_Rank");
    EXPECT_EQ(GameUtils::GetClassByName("GCData_Rank"), &info);  // first registered wins
    const auto* other = GameUtils::GetClassByName("Other.GCData_Rank");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->type, std::type_index(typeid(Other::GCData_Rank)));
    EXPECT_EQ(GameUtils::GetClassByName("GCData_Missing"), nullptr);

    auto reply = info.CreateAs<GameNet::GCData>();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Kind(), "rank");
    EXPECT_EQ(info.CreateAs<Other::GCData_Rank>(), nullptr);
}
