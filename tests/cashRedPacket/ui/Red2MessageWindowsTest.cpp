// The message windows around a reward: the tips window (confirm runs the action, the close
// button does not), the first-reward and goal windows, the self-closing video confirmation and
// the pass button of the strategy-"B" overlay.
#include "Red2UiTestSupport.h"
#include "cashRedPacket/ui/Red2AutoWindow.h"
#include "cashRedPacket/ui/Red2GetADRewardWindow.h"
#include "cashRedPacket/ui/Red2TipsWindow.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace red2test {
namespace {

namespace Windows = vumo::uiframework::Windows;

constexpr const char* kTips = "Red2TipsWindow";

class Red2MessageWindowsTest : public Red2UiTest {
protected:
    void OpenTips(std::string message, std::string button, std::function<void()> action) {
        manager->ShowTipsWindow(std::move(message), std::move(button), std::move(action));
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        return text ? text->text : "<missing>";
    }
};

TEST_F(Red2MessageWindowsTest, TipsConfirmRunsTheActionTheCloseButtonDoesNot) {
    struct Case {
        const char* button;
        bool runs;
    } cases[] = {{"Panel/ConfirmBtn", true}, {"Panel/CloseBtn", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        int ran = 0;
        OpenTips("提现成功", "好的", [&] { ++ran; });
        EXPECT_EQ(TextOf(kTips, "Panel/TipsText"), "提现成功");
        EXPECT_EQ(TextOf(kTips, "Panel/ConfirmBtn/Label"), "好的");
        ASSERT_TRUE(Tap(kTips, c.button));
        EXPECT_FALSE(IsOpen(kTips));
        EXPECT_EQ(ran, c.runs ? 1 : 0);
        Advance(0.5f);
        EXPECT_EQ(ran, c.runs ? 1 : 0);  // once, and never later
    }
}

TEST_F(Red2MessageWindowsTest, TipsFromTheCoreShowServerTextLiterally) {
    OpenTips("<color=#FF0000>中奖</color>", "", nullptr);
    auto* text = Get<engine::Text>(kTips, "Panel/TipsText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, engine::TextLayout::EscapeMarkup("<color=#FF0000>中奖</color>"));
    EXPECT_EQ(TextOf(kTips, "Panel/ConfirmBtn/Label"), "确定");  // the layout's own
}

TEST_F(Red2MessageWindowsTest, AWindowOpenedAgainWhileTheLastOneShrinksStaysShown) {
    OpenTips("第一条", "", nullptr);
    ASSERT_TRUE(Tap(kTips, "Panel/ConfirmBtn"));
    OpenTips("第二条", "", nullptr);  // the first is still playing its close animation
    Advance(1);
    ASSERT_TRUE(IsOpen(kTips));
    EXPECT_EQ(TextOf(kTips, "Panel/TipsText"), "第二条");
    engine::GameObject* root = GameUIManager::GetInstance()->GetUI(kTips)->PanelRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FALSE(root->IsDestroying());
    // The buttons were bound once: one tap, one close action.
    int ran = 0;
    GameUIManager::GetInstance()->CloseAllUI();
    Advance(0.5f);
    OpenTips("第三条", "", [&] { ++ran; });
    ASSERT_TRUE(Tap(kTips, "Panel/ConfirmBtn"));
    EXPECT_EQ(ran, 1);
}

TEST_F(Red2MessageWindowsTest, FirstRewardConfirmRunsItsActionOrLetsTheGameGoOn) {
    for (bool withAction : {false, true}) {
        SCOPED_TRACE(withAction);
        int ran = 0;
        Red2TipsWindowParameterBase params{
            .desc = "<size=50>获得现金奖励<color=#E9FC44>0.3</color>元</size>",
            .btnDesc = RedPacketGlobalConfig::FirstGetRewardTips};
        if (withAction) params.closeAction = [&] { ++ran; };
        host.calls.clear();
        Windows::Open("Red2FirstRewardWindow", params);
        EXPECT_EQ(TextOf("Red2FirstRewardWindow", "Panel/ContentDesc"), params.desc);
        EXPECT_EQ(TextOf("Red2FirstRewardWindow", "Panel/ConfirmBtn/Label"), params.btnDesc);
        ASSERT_TRUE(Tap("Red2FirstRewardWindow", "Panel/ConfirmBtn"));
        EXPECT_FALSE(IsOpen("Red2FirstRewardWindow"));
        EXPECT_EQ(ran, withAction ? 1 : 0);
        EXPECT_EQ(host.calls.size(), withAction ? 0u : 1u);
        Advance(0.5f);
    }
}

TEST_F(Red2MessageWindowsTest, GoalTipsTellHowFarTheWithdrawalIs) {
    struct Case {
        int need;
        bool canCash;
        std::string text;
    } cases[] = {{5, false, engine::Format(RedPacketGlobalConfig::CashGoalTips01, 5)},
                 {0, false, "可以去 提现了哦!"},
                 {5, true, "可以去 提现了哦!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Login().needPassForExchangeCash = c.need;
        manager->canCashList = c.canCash ? std::vector<int>{0} : std::vector<int>{};
        events.clear();
        host.calls.clear();
        Windows::Open("Red2GoalTipWindow");
        EXPECT_EQ(TextOf("Red2GoalTipWindow", "Panel/Desc"), c.text);
        ASSERT_TRUE(Tap("Red2GoalTipWindow", "Panel/CloseBtn"));
        EXPECT_FALSE(IsOpen("Red2GoalTipWindow"));
        EXPECT_EQ(events, std::vector<std::string>{"CloseGoalTipWindow"});
        EXPECT_EQ(host.calls, std::vector<std::string>{"OnGoalTipsWindowCLose"});
        Advance(0.5f);
    }
}

TEST_F(Red2MessageWindowsTest, VideoConfirmationClosesItselfAfterTwoSecondsOfItsOwn) {
    auto open = [](int bonusType) {
        GameUIManager::GetInstance()->OpenUI<Red2GetADRewardWindow>(
            {.bounusType = bonusType, .contentDesc = "获得翻倍奖励 +300金币"});
    };
    open(1);
    auto* icon = Get<engine::Image>("Red2GetADRewardWindow", "Panel/RewardIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, "shape:circle");
    EXPECT_EQ(TextOf("Red2GetADRewardWindow", "Panel/Tips"), Red2GetADRewardWindow::kTipsThanks);
    Advance(1);
    GameUIManager::GetInstance()->CloseUI<Red2GetADRewardWindow>();
    open(0);
    Advance(1.5f);  // the first one's 2 s are over: the second one stays
    EXPECT_TRUE(IsOpen("Red2GetADRewardWindow"));
    Advance(0.6f);
    EXPECT_FALSE(IsOpen("Red2GetADRewardWindow"));
}

TEST_F(Red2MessageWindowsTest, OverlayPassButtonSendsTheNextLevel) {
    std::vector<std::pair<int, int>> sent;
    Red2AutoWindow::sendGamePassHook = [&](int pass, int level) { sent.emplace_back(pass, level); };
    CGBase::SetUserMaxPassNum(7);
    CGBase::SetPlayerMaxLevel(4);
    Windows::Open("Red2AutoWindow");
    ASSERT_TRUE(IsOpen("Red2AutoWindow"));
    ASSERT_TRUE(Tap("Red2AutoWindow", "Content/GamePassBtn"));
    Red2AutoWindow::sendGamePassHook = nullptr;
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{8, 5}}));
    EXPECT_EQ(CGBase::UserMaxPassNum(), 8);
    EXPECT_EQ(CGBase::PlayerMaxLevel(), 5);
}

}  // namespace
}  // namespace red2test
