// The strategy-"B" reward pop-up: what it shows for each kind of reward, the three-second close
// countdown, the doubling through a rewarded video and the server, and what closing does.
#include "Red2UiTestSupport.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

constexpr const char* kWindow = "Red2GetCashRewardWindow";

class Red2GetCashRewardWindowTest : public Red2UiTest {
protected:
    // The defaults give a reward without welfare points and without a follow-up, so a test names
    // only what it checks. closeAction is moved into the parameters and belongs to the window call
    // from then on.
    void Open(double money, int bonusType, DoubleRewardType type, double fuLi = 0,
              std::function<void()> closeAction = nullptr) {
        vumo::uiframework::Windows::Open(
            kWindow, Red2GetCashRewardParams{.money = money,
                                             .fuLiReward = fuLi,
                                             .bonusType = bonusType,
                                             .RewardType = type,
                                             .closeAction = std::move(closeAction)});
    }
    // A path that finds no text yields "<missing>" instead of a null access, so a renamed node
    // fails as a readable mismatch.
    std::string TextOf(const std::string& path) {
        auto* text = Get<engine::Text>(kWindow, path);
        return text ? text->text : "<missing>";
    }
    Red2GetCashRewardWindow* Window() {
        return GameUIManager::GetInstance()->GetUI<Red2GetCashRewardWindow>();
    }
};

TEST_F(Red2GetCashRewardWindowTest, ShowsTheRewardOfItsKind) {
    // Each row pairs a reward with the panel expected for it. With fuLi at 0 the single panel
    // shows, 0.3 as "+0.30元" for bonusType 0 and 300 as "+300金币" for bonusType 1. A fuLi above 0
    // switches to the list, where the money line appears only if money is not 0: 0 with 5 hides
    // it, 1.2 with 2.5 shows it.
    struct Case {
        double money, fuLi;
        int bonusType;
        bool one, redLine;
        std::string path, text;
    } cases[] = {
        {0.3, 0, 0, true, false, "Panel/OneReward/RewardNum", "+0.30元"},
        {300, 0, 1, true, false, "Panel/OneReward/RewardNum", "+300金币"},
        {0, 5, 0, false, false, "Panel/TwoRewardList/FuLiReward/Num", "+5点"},
        {1.2, 2.5, 0, false, true, "Panel/TwoRewardList/RedReward/Num", "+1.20元"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(c.money, c.bonusType, DoubleRewardType::Sign, c.fuLi);
        ASSERT_TRUE(IsOpen(kWindow));
        EXPECT_EQ(Active(kWindow, "Panel/OneReward"), c.one);
        EXPECT_EQ(Active(kWindow, "Panel/TwoRewardList"), !c.one);
        // The money line is looked at only in the list layout, since in the single layout the
        // whole list is hidden.
        if (!c.one) {
            EXPECT_EQ(Active(kWindow, "Panel/TwoRewardList/RedReward"), c.redLine);
        }
        EXPECT_EQ(TextOf(c.path), c.text);
        if (c.one) {
            auto* icon = Get<engine::Image>(kWindow, "Panel/OneReward/RewardIcon");
            ASSERT_NE(icon, nullptr);
            // This checks both directions at once: gold must have the circle sprite and money must
            // not have it.
            EXPECT_EQ(icon->sprite == "shape:circle", c.bonusType == 1);
        }
        // The window has to be gone before the next row opens it, or the row could read what the
        // previous one left behind.
        GameUIManager::GetInstance()->CloseAllUI();
        Step();
    }
}

TEST_F(Red2GetCashRewardWindowTest, ClosesOnlyAfterTheCountdownWithTheCloseOfItsKind) {
    // The two kinds differ in which control appears after the countdown: GamePass gets the text
    // button, RedRain the image button.
    for (DoubleRewardType type : {DoubleRewardType::GamePass, DoubleRewardType::RedRain}) {
        bool pass = type == DoubleRewardType::GamePass;
        SCOPED_TRACE(pass ? "GamePass" : "RedRain");
        Open(0.3, 0, type);
        EXPECT_TRUE(Active(kWindow, "Panel/ImageCloseCount"));
        EXPECT_EQ(TextOf("Panel/ImageCloseCount"), "3");
        EXPECT_FALSE(Active(kWindow, "Panel/TextCloseBtn"));
        EXPECT_FALSE(Active(kWindow, "Panel/ImageCloseBtn"));
        // The extra 0.05 s puts each reading just after a tick rather than on it: 1.05 s reads
        // "2", 2.05 s reads "1", and at 3.05 s the counter is gone.
        Advance(1.05f);
        EXPECT_EQ(TextOf("Panel/ImageCloseCount"), "2");
        // A direct call to CloseWindow bypasses the hidden buttons, so this shows that the window
        // itself refuses to close while it counts.
        Window()->CloseWindow();
        EXPECT_TRUE(IsOpen(kWindow));
        Advance(1);
        EXPECT_EQ(TextOf("Panel/ImageCloseCount"), "1");
        Advance(1);
        EXPECT_FALSE(Active(kWindow, "Panel/ImageCloseCount"));
        EXPECT_EQ(Active(kWindow, "Panel/TextCloseBtn"), pass);
        EXPECT_EQ(Active(kWindow, "Panel/ImageCloseBtn"), !pass);
        EXPECT_EQ(TextOf("Panel/TextCloseBtn/Label"), RedPacketGlobalConfig::DoubleRewardCloseTips);
        ASSERT_TRUE(Tap(kWindow, pass ? "Panel/TextCloseBtn" : "Panel/ImageCloseBtn"));
        EXPECT_FALSE(IsOpen(kWindow));
        Advance(0.5f);
    }
    // Only the level pass tells the game to go on.
    EXPECT_EQ(host.calls, std::vector<std::string>{"OnGamePassClick"});
}

TEST_F(Red2GetCashRewardWindowTest, APassWithoutRewardOnlyOffersToGoOn) {
    std::vector<std::string> order;
    Subscription money = RecordMoneyChanges(order);
    // Zero money and zero welfare points together make the empty reward. The window then skips the
    // countdown and can be left at once.
    Open(0, 0, DoubleRewardType::GamePass, 0, [&] { order.push_back("closeAction"); });
    EXPECT_FALSE(Active(kWindow, "Panel/ImageCloseCount"));
    EXPECT_FALSE(Window()->isStartCount);
    EXPECT_TRUE(Active(kWindow, "Panel/PassGameImg"));
    EXPECT_FALSE(Active(kWindow, "Panel/OneReward/RewardNum"));
    EXPECT_FALSE(Active(kWindow, "Panel/AdRewardBtn/MultiBg"));
    EXPECT_EQ(TextOf("Panel/AdRewardBtn/Label"), RedPacketGlobalConfig::DoubleRewardCloseTips2);
    // The button that otherwise starts the video closes the window here, which is why no ad
    // position may be recorded below.
    ASSERT_TRUE(Tap(kWindow, "Panel/AdRewardBtn"));
    EXPECT_FALSE(IsOpen(kWindow));
    EXPECT_TRUE(host.adPositions.empty());
    EXPECT_EQ(host.calls, std::vector<std::string>{"OnGamePassClick"});
    // Three seconds outlast the longest flight of reward icons, 2.4 s, so a late balance broadcast
    // would have been recorded by now.
    Advance(3);
    // Nothing flew, so nothing broadcast the balance.
    EXPECT_EQ(order, std::vector<std::string>{"closeAction"});
}

TEST_F(Red2GetCashRewardWindowTest, ClosingFliesTheRewardThenRunsTheCloseAction) {
    // The toast hands the icons their start point; the bar is where they land.
    ASSERT_NE(engine::Layout::Instantiate("Prefabs/RedPacketTipsManager"), nullptr);
    ASSERT_NE(engine::Layout::Instantiate("Prefabs/Red2CashTopPlane"), nullptr);
    std::vector<std::string> order;
    // The subscription must stay in a local variable for the whole test. It is declared after
    // order and so is destroyed before it, which keeps the recorder from outliving the vector it
    // writes to.
    Subscription money = RecordMoneyChanges(order);
    Open(0.3, 0, DoubleRewardType::RedRain, 0, [&] { order.push_back("closeAction"); });
    Advance(3.1f);
    ASSERT_TRUE(Tap(kWindow, "Panel/ImageCloseBtn"));
    // The close action runs within the tap itself and does not wait for the icons to land.
    EXPECT_EQ(order, std::vector<std::string>{"closeAction"});
    // 5 to 9 icons 0.1 s apart, then 1.5 s: the broadcast comes between 2.0 and 2.4 s.
    Advance(1.9f);
    EXPECT_EQ(order.size(), 1u);
    // Together with the 1.9 s before, this makes 2.5 s, past the latest landing at 2.4 s, so the
    // result does not depend on how many icons were drawn.
    Advance(0.6f);
    EXPECT_EQ(order, (std::vector<std::string>{"closeAction", "money"}));
}

TEST_F(Red2GetCashRewardWindowTest, DoublingShowsAVideoAsksTheServerAndConfirms) {
    constexpr const char* kKey = "test-sign-key";
    constexpr const char* kPackage = "com.test.songquiz";
    // Server and client are given the same key and package. The empty rejection list further down
    // confirms that the request was accepted under them.
    fakes::RedPacketServer server(kKey, kPackage);
    server.Script("/new/double/reward",
                  {200, R"({"currentMoney":1.6,"currentGold":20,"redMoney":0.3,"bonusType":0,)"
                        R"("gold":0,"welfareLevel":2,"welfareExp":40,"exp":5})"});
    ConnectTo(server, kKey, kPackage);
    // The balance starts at 1.3, so the 1.6 checked later can only be there once the reply, with
    // its redMoney of 0.3, has been applied.
    Login().currentMoney = 1.3;

    Open(0.3, 0, DoubleRewardType::GamePass);
    ASSERT_TRUE(Tap(kWindow, "Panel/AdRewardBtn"));
    ASSERT_EQ(host.adPositions, std::vector<std::string>{"DoubleRewardGamePass"});
    EXPECT_EQ(host.adTips, std::vector<bool>{true});
    // The answer comes over a connection in real time, so the test pumps until the confirmation
    // opens instead of advancing a fixed span.
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetADRewardWindow"); }));
    EXPECT_TRUE(server.Rejections().empty());
    auto requests = server.RequestsTo("/new/double/reward");
    ASSERT_EQ(requests.size(), 1u);
    // GamePass goes out as doubleType 2.
    EXPECT_NE(requests[0].body.find(R"("doubleType":2)"), std::string::npos);
    EXPECT_FALSE(IsOpen(kWindow));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.6);
    EXPECT_EQ(Login().currentGold, 20);
    EXPECT_EQ(Login().welfareLevel, 2);
    EXPECT_EQ(Login().welfareExp, 40);
    auto* desc = Get<engine::Text>("Red2GetADRewardWindow", "Panel/Desc");
    ASSERT_NE(desc, nullptr);
    // The line is built from the reply: redMoney 0.3 becomes "+0.30元" and exp 5 becomes "5点福利值".
    // The gold of 0 leaves no entry.
    EXPECT_EQ(desc->text, "获得翻倍奖励 +0.30元 5点福利值");
    EXPECT_EQ(host.calls, std::vector<std::string>{"OnGamePassClick"});
    // No tap is needed here: the confirmation closes by itself within 2.1 s.
    Advance(2.1f);
    EXPECT_FALSE(IsOpen("Red2GetADRewardWindow"));
}

TEST_F(Red2GetCashRewardWindowTest, WithoutTheVideoCloseNothingIsSent) {
    // The fake host now keeps the video open, so the code that follows a finished video does not
    // run. The pop-up has to stay as it was, with its button still there for another try.
    host.adsCloseAtOnce = false;
    Open(0.3, 0, DoubleRewardType::Sign);
    ASSERT_TRUE(Tap(kWindow, "Panel/AdRewardBtn"));
    ASSERT_EQ(host.adPositions, std::vector<std::string>{"DoubleRewardSign"});
    Advance(0.5f);
    EXPECT_TRUE(IsOpen(kWindow));
    EXPECT_TRUE(Active(kWindow, "Panel/AdRewardBtn"));
}

}  // namespace
}  // namespace red2test
