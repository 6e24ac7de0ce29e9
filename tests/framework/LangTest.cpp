// Localisation: table lookups, the names fallback and what LangText does to its text control
// on Chinese and English devices.
#include <filesystem>

#include "FrameworkTestEngine.h"
#include "engine/android/AndroidBridge.h"
#include "engine/ui/Text.h"
#include "framework/lang/Lang.h"
#include "framework/lang/LangText.h"

namespace {

namespace fs = std::filesystem;

// The tests here rely on an order: resources and the font first, then the device language, then
// the text objects, because LangText does its work while the object is being activated.
class LangTest : public fwtest::FrameworkTest {
protected:
    // Lang is reached through one shared Instance(), so without this the next test would start
    // with the language chosen by the last one.
    ~LangTest() override { Lang::Reset(); }

    // Answers the GetLanguage call on the Java side with a fixed code. The reset has to come after
    // the registration, so that the next Lang::Instance() asks again and sees the new code.
    void SetDeviceLanguage(const std::string& language) {
        engine::AndroidBridge::RegisterStatic("cn.vumo.plugin.GamePlugin", "GetLanguage",
                                              [language](const std::vector<engine::JavaValue>&) {
                                                  return engine::JavaValue(language);
                                              });
        Lang::Reset();
    }
    // A text object with a LangText beside it, built the way a layout builds it.
    engine::Text* MakeText(const std::string& text, std::vector<LangTextConfig> configs = {}) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        // Kept inactive while it is put together, so the text and the settings are in place when
        // LangText wakes. The tests read the result straight after SetActive(true), without
        // running a frame.
        go->SetActive(false);
        auto* control = go->AddComponent<engine::Text>();
        control->text = text;
        go->AddComponent<LangText>()->langConfigs = std::move(configs);
        go->SetActive(true);
        return control;
    }
    void ProvideSharedFont() {
        // The name of the link is what counts: "new.ttc" is found as the font "new". A link can be
        // made even if its target does not exist.
        fs::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                           overlay.path / "new.ttc");
    }
};

TEST_F(LangTest, ChineseDeviceReadsTheChineseTableAndKeepsTheFont) {
    SetDeviceLanguage("zh");
    ProvideSharedFont();
    // The device code "zh" and the table name "cn" differ, so this also checks the mapping between
    // them.
    EXPECT_EQ(Lang::Instance().Language(), "cn");
    EXPECT_EQ(Lang::Instance().translate("Confirm"), "确定");
    EXPECT_EQ(Lang::Instance().translate("NoSuchKey"), "NoSuchKey");
    engine::Text* text = MakeText("Close");
    EXPECT_EQ(text->text, "关闭");
    // The font is available here, so an empty name shows that the language, not a failed load,
    // left it alone.
    EXPECT_EQ(text->font, "");
    EXPECT_TRUE(LangText::defaultFont.empty());
    EXPECT_FALSE(Lang::Instance().GetLangNames().names.empty());
}

TEST_F(LangTest, EnglishDeviceTranslatesAndSharesTheFontNew) {
    SetDeviceLanguage("en");
    ProvideSharedFont();
    engine::Text* first = MakeText("确定");
    engine::Text* second = MakeText("没有这条");
    EXPECT_EQ(first->text, "OK");
    // A text with no entry stays as it is but still gets the shared font.
    EXPECT_EQ(second->text, "没有这条");
    EXPECT_EQ(first->font, "new");
    EXPECT_EQ(second->font, "new");
}

TEST_F(LangTest, EnglishDeviceWithoutTheFontKeepsTheDefaultAndSaysSo) {
    SetDeviceLanguage("en");
    LogCapture log;
    engine::Text* text = MakeText("确定");
    EXPECT_EQ(text->font, "");
    EXPECT_TRUE(log.Contains("new"));
}

TEST_F(LangTest, TheFirstMatchingLanguageSettingApplies) {
    SetDeviceLanguage("en");
    // The cn entry is skipped and the first en entry wins: size 22, height kept at 100. Had the
    // last entry applied, the size would be 60 and the height 90.
    engine::Text* text =
        MakeText("确定", {{"cn", true, 50, 300}, {"en", true, 22, 0}, {"en", false, 60, 90}});
    EXPECT_TRUE(text->bestFit);
    EXPECT_EQ(text->fontSize, 22);
    EXPECT_FLOAT_EQ(text->transform().sizeDelta.y, 100);  // height 0 keeps it
    engine::Text* sized = MakeText("确定", {{"en", false, 0, 64}});
    // Font size 0 means keep, as height 0 does, so 28 stays while the height goes from 100 to 64.
    EXPECT_EQ(sized->fontSize, 28);
    EXPECT_FLOAT_EQ(sized->transform().sizeDelta.y, 64);
    EXPECT_FLOAT_EQ(sized->transform().sizeDelta.x, 100);
}

TEST_F(LangTest, NamesFallBackToEnglish) {
    fwtest::ScratchDir assets;
    assets.Write("Resources/Lang/cn.json", R"({"items": [{"key": "a", "value": "甲"}]})");
    assets.Write("Resources/Lang/name/en.json", R"({"names": ["Ann", "Bob"]})");
    // Installed before SetDeviceLanguage resets Lang, so the tables are read from this directory.
    // It holds no name list for cn, which forces the fallback.
    engine::InstallResources({.assetsDir = assets.path.string(), .dataDir = data.path.string()});
    SetDeviceLanguage("zh");
    EXPECT_EQ(Lang::Instance().translate("a"), "甲");
    EXPECT_EQ(Lang::Instance().GetLangNames().names, (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(LangTest, MissingTablesAreLoggedAndTranslateToTheKey) {
    fwtest::ScratchDir empty;
    engine::InstallResources({.assetsDir = empty.path.string(), .dataDir = data.path.string()});
    // Listening starts before the language is set, so the message is caught whether the table is
    // read at once or on first use.
    LogCapture log;
    SetDeviceLanguage("zh");
    EXPECT_EQ(Lang::Instance().translate("Confirm"), "Confirm");
    EXPECT_TRUE(log.Contains("Lang/cn"));
    EXPECT_TRUE(Lang::Instance().GetLangNames().names.empty());
}

TEST(LangTextConfigTest, ReadsWhatItWritesAndRefusesTheRest) {
    LangTextConfig config{"en", true, 24, 60};
    auto back = LangTextConfig::Parse(config.ToString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->langName, "en");
    EXPECT_TRUE(back->bestFit);
    EXPECT_EQ(back->fontSize, 24);
    EXPECT_EQ(back->height, 60);
    // Fields left out of the text keep their defaults, here false and 0.
    auto partial = LangTextConfig::Parse("langName=cn,fontSize=30");
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->bestFit);
    EXPECT_EQ(partial->height, 0);
    // In turn: a name without a value, an unknown name, a size that is no number, and a flag word
    // that is not accepted.
    for (const char* bad : {"langName", "size=3", "fontSize=big", "bestFit=yes"})
        EXPECT_FALSE(LangTextConfig::Parse(bad)) << bad;
}

}  // namespace
