// The strategy-"C" player information and account deletion against the fake server: the
// profile shows the record (nick name escaped), links open only web pages, the head picture
// needs WeChat; deletion needs the agreement, a refusal or a failed request says so and allows
// another try, an accepted one deletes every preference and quits.
#include "Red3UiTestSupport.h"
#include "engine/resources/Application.h"
#include "engine/ui/Toggle.h"

namespace red3test {
namespace {

constexpr const char* kInfo = "Red3PlayerInfoWindow";
constexpr const char* kLogout = "Red3LogoutWindow";
// The doubled slash belongs to the path: the reply is scripted and the requests are counted under
// this exact string.
constexpr const char* kLogoutPath = "//log/out";

class Red3PlayerWindowsTest : public Red3UiTest {
protected:
    void SetUp() override {
        Red3UiTest::SetUp();
        RecordToasts();
        // Counts the quit in the fixture, so the deletion test can wait for it and the refusal
        // test can check that none came.
        GlobalRedPacketManager::quitHook = [this] { ++quits; };
        engine::Application::SetOpenUrlHandler(
            [this](const std::string& url) { urls.push_back(url); });
    }
    // Both hooks hold lambdas that capture this fixture, so they are cleared before the base tears
    // down and the object goes away.
    void TearDown() override {
        GlobalRedPacketManager::quitHook = nullptr;
        engine::Application::SetOpenUrlHandler(nullptr);
        Red3UiTest::TearDown();
    }
    bool OpenLogout() {
        vumo::uiframework::Windows::Open(kLogout);
        Advance(0.3f);
        return IsOpen(kLogout);
    }
    void Agree() { Get<engine::Toggle>(kLogout, "Panel/AgreeToggle")->SetIsOn(true); }
    bool ConfirmEnabled() {
        auto* b = Get<engine::Button>(kLogout, "Panel/ConfirmBtn");
        return b && b->interactable;
    }
    int quits = 0;
    std::vector<std::string> urls;
};

TEST_F(Red3PlayerWindowsTest, TheProfileShowsTheRecordAndOpensOnlyWebPages) {
    // The expected text escapes the opening angle brackets and leaves the closing ones, which is
    // enough to show the colour tag as plain text.
    Login().nickName = "<color=red>阿明</color>";
    RedPacketGlobalConfig::yonghuxieyiUrl = "https://example.test/user.html";
    // An address that is no web page. Its button can still be tapped, but the exact comparison of
    // urls below fails if that tap opens anything.
    RedPacketGlobalConfig::yinsizhenceUrl = "file:///etc/passwd";
    vumo::uiframework::Windows::Open(kInfo);
    Advance(0.3f);
    ASSERT_TRUE(IsOpen(kInfo));
    EXPECT_EQ(TextOf(kInfo, "Panel/PlayerId"), "777");
    EXPECT_EQ(TextOf(kInfo, "Panel/PlayerName"), "&lt;color=red>阿明&lt;/color>");
    EXPECT_TRUE(Active(kInfo, "Panel/LoginBtn")) << "not bound to WeChat";
    EXPECT_FALSE(Active(kInfo, "Panel/AboutUs")) << "no about page configured";
    ASSERT_TRUE(Tap(kInfo, "Panel/XieyiBtn"));
    ASSERT_TRUE(Tap(kInfo, "Panel/ZhenceBtn"));
    EXPECT_EQ(urls, std::vector<std::string>{"https://example.test/user.html"});
    // The head picture does nothing while WeChat is not bound.
    ASSERT_TRUE(Tap(kInfo, "Panel/HeadIconBtn"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen("Red3PlayerHeadInfoWindow"));
    // The window stays open while the login changes, so the second tap shows that the binding is
    // looked up at the tap and not when the window opened.
    Login().openId = "wx";
    ASSERT_TRUE(Tap(kInfo, "Panel/HeadIconBtn"));
    Advance(0.3f);
    EXPECT_TRUE(IsOpen("Red3PlayerHeadInfoWindow"));
}

// The box is left as the window opens it, so this also relies on the agreement starting unticked.
// The half second gives a wrongly sent request time to arrive before the empty check.
TEST_F(Red3PlayerWindowsTest, AnUntickedAgreementSendsNothing) {
    ASSERT_TRUE(OpenLogout());
    ASSERT_TRUE(Tap(kLogout, "Panel/ConfirmBtn"));
    Advance(0.5f);
    EXPECT_TRUE(Toasted("请先同意注销协议"));
    EXPECT_TRUE(server.RequestsTo(kLogoutPath).empty());
}

TEST_F(Red3PlayerWindowsTest, ARefusedOrFailedDeletionSaysSoAndAllowsAnotherTry) {
    struct Case {
        const char* name;
        fakes::RedPacketServer::Reply reply;
    };
    for (const Case& c :
         {Case{"refused", {200, R"({"result":false})", {}}}, Case{"server error", {500, "", {}}}}) {
        SCOPED_TRACE(c.name);
        // Both cases wait for the same toast. Without the clear, the second wait would end at once
        // on the toast of the first.
        toasts.clear();
        server.Script(kLogoutPath, c.reply);
        // The server's request log runs on across the cases, so the check is relative: 0 to 1 in
        // the first case, 1 to 2 in the second.
        size_t before = server.RequestsTo(kLogoutPath).size();
        ASSERT_TRUE(OpenLogout());
        Agree();
        ASSERT_TRUE(Tap(kLogout, "Panel/ConfirmBtn"));
        EXPECT_FALSE(ConfirmEnabled()) << "one request at a time";
        ASSERT_TRUE(PumpUntil([&] { return Toasted("注销失败"); }, 900));
        EXPECT_EQ(server.RequestsTo(kLogoutPath).size(), before + 1);
        EXPECT_TRUE(ConfirmEnabled());
        EXPECT_TRUE(IsOpen(kLogout));
        EXPECT_EQ(quits, 0);
    }
}

TEST_F(Red3PlayerWindowsTest, AnAcceptedDeletionDeletesEveryPreferenceAndQuits) {
    // One text and one number, neither tied to the deletion window, stand for the whole preference
    // store.
    engine::PlayerPrefs::SetString("PlayerId", "777");
    engine::PlayerPrefs::SetInt("num_coins", 40);
    server.Script(kLogoutPath, {200, R"({"result":true})", {}});
    ASSERT_TRUE(OpenLogout());
    Agree();
    ASSERT_TRUE(Tap(kLogout, "Panel/ConfirmBtn"));
    ASSERT_TRUE(PumpUntil([&] { return quits == 1; }));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerId"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("num_coins"));
}

}  // namespace
}  // namespace red3test
