// The red-packet text table: the device language picks the column, lines split like CSV, the
// placeholders fill, a bad line ends the load without losing what came before, and the shipped
// table carries every key of the strategy-"A" screens in every language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
#include "cashRedPacket/ui/RedPacketLocalizedText.h"
#include "cashRedPacket/ui/RedPacketMyLangUtil.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "framework/startup/FrameworkComponents.h"

namespace {

using vumo::cashRedPacket::Red1LanguageLocalizationManager;
using vumo::cashRedPacket::RedPacketLocalizedText;
using vumo::cashRedPacket::RedPacketMyLangUtil;
namespace fs = std::filesystem;

constexpr const char* kHello = "hello,Hello,你好,こんにちは,Olá,안녕\n";

class RedPacketLocalizationTest : public ::testing::Test {
protected:
    // Starts the engine; `table` (when given) is the operator's "Localization" resource.
    void Start(const std::optional<std::string>& table, const std::string& language = "zh-CN") {
        dir = fs::temp_directory_path() /
              ("rp-loc-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "overlay");
        if (table) std::ofstream(dir / "overlay" / "Localization.txt") << *table;
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.headless = true,
                                   .manualClock = true,
                                   .dataDir = (dir / "data").string(),
                                   .overlayDir = table ? (dir / "overlay").string() : "",
                                   .assetsDir = {}});
        engine::PlayerPrefs::DeleteAll();
        RegisterFrameworkComponents();
        vumo::cashRedPacket::RegisterRedPacketCoreComponents();
        vumo::cashRedPacket::RegisterRedPacketUiComponents();
        Red1LanguageLocalizationManager::systemLanguageHook = [language] { return language; };
        logId = engine::Log::AddListener([this](const std::string& text, const std::string&,
                                                engine::LogLevel) { logs.push_back(text); });
    }
    void TearDown() override {
        if (logId) engine::Log::RemoveListener(logId);
        Red1LanguageLocalizationManager::systemLanguageHook = nullptr;
        runtime.reset();
        fs::remove_all(dir);
    }
    Red1LanguageLocalizationManager& Table() {
        Red1LanguageLocalizationManager* table = Red1LanguageLocalizationManager::GetInstance();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> logs;
    int logId = 0;
};

struct LanguageCase {
    std::string name, systemLanguage, expected;
    int index;
};

class LanguageColumnTest : public RedPacketLocalizationTest,
                           public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageColumnTest, TheDeviceLanguagePicksTheColumn) {
    const LanguageCase& c = GetParam();
    Start(kHello, c.systemLanguage);
    EXPECT_EQ(Table().GetString("hello"), c.expected);
    EXPECT_EQ(Table().GetCurrentLanguage(), c.index);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLanguage", -1), c.index);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageColumnTest,
                         ::testing::Values(LanguageCase{"SimplifiedChinese", "zh-CN", "你好", 1},
                                           LanguageCase{"TraditionalChinese", "ChineseTraditional",
                                                        "你好", 1},
                                           LanguageCase{"Japanese", "ja", "こんにちは", 2},
                                           LanguageCase{"Portuguese", "pt-BR", "Olá", 3},
                                           LanguageCase{"Korean", "Korean", "안녕", 4},
                                           LanguageCase{"German", "de-DE", "Hello", 0},
                                           LanguageCase{"Unknown", "", "Hello", 0}),
                         [](const auto& info) { return info.param.name; });

TEST(RedPacketCsvLineTest, SplitsLikeTheTableExpects) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases{
        {R"(a,"x,y",z)", {"a", "x,y", "z"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},                                         // no field after a final comma
        {R"(k,"say ""hi""",v)", {"k", R"(say ""hi"")", "v"}},  // doubled quotes stay doubled
        {R"(k,"",v)", {"k", R"("")", "v"}},                    // an empty quote pair is text
        {R"(k,"open)", {"k", R"("open)"}},                     // no closing quote
        {"a\rb", {"a", "", "b"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Red1LanguageLocalizationManager::SplitCsvLine(c.line), c.fields) << c.line;
}

TEST_F(RedPacketLocalizationTest, PlaceholdersFillAndUnknownKeysSaySo) {
    Start(
        "money,XXX yuan,XXX元,XXX円,XXX reais,XXX원\r\n"
        "range,XXX to YYY,XXX至YYY,XXX〜YYY,XXX a YYY,XXX~YYY\r\n"
        "word,*!,*元,*円,*R,*원\r\n");
    Red1LanguageLocalizationManager& table = Table();
    EXPECT_EQ(table.GetString("money", "5"), "5元");
    EXPECT_EQ(table.GetString("range", "1", "9"), "1至9");
    const std::string word = RedPacketMyLangUtil::Paipai();
    EXPECT_EQ(table.GetString("word"), word + "元");
    EXPECT_EQ(table.GetString("word", "x"), "*元");  // no word in the placeholder forms
    EXPECT_EQ(table.GetString("nope"), "String not found!");
    EXPECT_EQ(table.GetString("nope", "1"), "String not found!");
    EXPECT_EQ(table.GetString("nope", "1", "2"), "String not found!");
}

struct BadTableCase {
    std::string name, table;
    std::vector<std::string> found, missing;
    std::string loggedKey;
};

class BadTableTest : public RedPacketLocalizationTest,
                     public ::testing::WithParamInterface<BadTableCase> {};

TEST_P(BadTableTest, TheLoadStopsAtTheBadLineAndKeepsWhatCameBefore) {
    const BadTableCase& c = GetParam();
    Start(c.table);
    Red1LanguageLocalizationManager& table = Table();
    for (const std::string& key : c.found) EXPECT_NE(table.GetString(key), "String not found!");
    for (const std::string& key : c.missing)
        EXPECT_EQ(table.GetString(key), "String not found!") << key;
    EXPECT_TRUE(Logged(c.loggedKey)) << "the bad line's key is logged";
    // Not read again: a fixed table only counts from the next run.
    std::ofstream(dir / "overlay" / "Localization.txt") << "late,L,迟,L,L,L\n";
    EXPECT_EQ(table.GetString("late"), "String not found!");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BadTableTest,
    ::testing::Values(BadTableCase{"DuplicateKey",
                                   "a,A,甲,A,A,A\nb,B,乙,B,B,B\na,A2,甲2,A,A,A\nc,C,丙,C,C,C\n",
                                   {"a", "b"},
                                   {"c"},
                                   "停止读取:a"},
                      BadTableCase{"ShortLine",
                                   "a,A,甲,A,A,A\nshort,S\nc,C,丙,C,C,C\n",
                                   {"a"},
                                   {"short", "c"},
                                   "停止读取:short"}),
    [](const auto& info) { return info.param.name; });

TEST_F(RedPacketLocalizationTest, AMissingTableAnswersNotFound) {
    // The shipped table is hidden by an empty operator file.
    Start(std::string());
    EXPECT_EQ(Table().GetString("yue"), "String not found!");
}

TEST_F(RedPacketLocalizationTest, TheShippedTableCarriesEveryStrategyAKeyInEveryLanguage) {
    Start(std::nullopt);
    std::optional<std::string> text = engine::Resources::LoadText("Localization");
    ASSERT_TRUE(text);
    std::set<std::string> keys;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        std::string line = text->substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? text->size() : end + 1;
        if (line.empty()) continue;
        auto fields = Red1LanguageLocalizationManager::SplitCsvLine(line);
        ASSERT_EQ(fields.size(), 6u) << line;
        for (const std::string& field : fields) EXPECT_FALSE(field.empty()) << line;
        EXPECT_TRUE(keys.insert(fields[0]).second) << "repeated key " << fields[0];
    }
    const std::vector<std::string> used{"多少钱", "yue",           "cashLimit",
                                        "jine",   "cashnum",       "dingdanhao",
                                        "riqi",   "shuruxingming", "shuruzhanghao"};
    for (const std::string& key : used) EXPECT_TRUE(keys.count(key)) << key;
    // Formatted with an amount, the texts show it.
    EXPECT_EQ(engine::Format(Table().GetString("yue"), "2.50"), "余额：2.50元");
    EXPECT_TRUE(logs.empty() || !Logged("停止读取"));
}

TEST_F(RedPacketLocalizationTest, ALocalizedTextFillsItselfWhenEnabled) {
    Start("title,Your cash XXX,你的红包XXX,XXX,XXX,XXX\n", "de");
    engine::GameObject* label = engine::Layout::InstantiateText(R"({
        "name": "Label",
        "components": [
            {"component": "Text", "text": "placeholder"},
            {"component": "RedPacketLocalizedText", "textID": "title", "XXX": "now",
             "capitalized": true}
        ]})");
    ASSERT_NE(label, nullptr);
    runtime->Step(1.f / 60);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "YOUR CASH NOW");

    label->SetActive(false);
    label->GetComponent<RedPacketLocalizedText>()->textID = "missing";
    label->GetComponent<RedPacketLocalizedText>()->capitalized = false;
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "String not found!");
}

TEST(RedPacketMyLangUtilTest, ScramblingTwiceGivesTheTextBack) {
    const std::u16string plain = u"红包Cash";
    std::u16string scrambled = RedPacketMyLangUtil::Encrypt(plain, u"key1");
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(RedPacketMyLangUtil::Decrypt(scrambled, u"key1"), plain);
    EXPECT_EQ(RedPacketMyLangUtil::Encrypt(plain, u""), plain);
    EXPECT_EQ(RedPacketMyLangUtil::Paipai().size(), 7u);
}

}  // namespace
