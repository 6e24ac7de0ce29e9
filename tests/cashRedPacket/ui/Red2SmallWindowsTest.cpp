// The small shared windows: the play-time notice the registration's indulgeState opens, and the
// wait for the next red-packet rain, which closes once the wait is over or has no timer.
#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/RedPacketFangChenMiWindow.h"
#include "engine/ui/Text.h"

namespace red2test {
namespace {

class Red2SmallWindowsTest : public Red2UiTest {
protected:
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        return text ? text->text : "<missing>";
    }
};

TEST_F(Red2SmallWindowsTest, ThePlayTimeNoticeShowsItsTextAndCloses) {
    RedPacketGlobalConfig::HandleFangChenMi();
    Advance(0.3f);
    ASSERT_TRUE(IsOpen("RedPacketFangChenMiWindow"));
    std::string desc = TextOf("RedPacketFangChenMiWindow", "Panel/Desc");
    EXPECT_TRUE(desc.starts_with("\u3000\u3000您今天的游戏时长已经很长了")) << desc;
    EXPECT_EQ(desc, RedPacketFangChenMiWindow::kDesc);
    ASSERT_TRUE(Tap("RedPacketFangChenMiWindow", "Panel/CloseBtn"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen("RedPacketFangChenMiWindow"));
}

TEST_F(Red2SmallWindowsTest, TheRainCountShowsTheWaitAndClosesWhenItEnds) {
    Login().rainWaitTime = 150;
    manager->InitRedRainData();
    vumo::uiframework::Windows::Open("RedRainCountWindow");
    Advance(1.2f);
    ASSERT_TRUE(IsOpen("RedRainCountWindow"));
    ASSERT_NE(manager->redRainCountData, nullptr);
    EXPECT_EQ(TextOf("RedRainCountWindow", "Panel/RemainTime"),
              manager->redRainCountData->countStr);
    EXPECT_FALSE(manager->redRainCountData->countStr.empty());
    manager->redRainCountData->OverTime();
    Advance(0.3f);
    EXPECT_FALSE(IsOpen("RedRainCountWindow"));
}

TEST_F(Red2SmallWindowsTest, TheRainCountWithoutATimerOrAfterTheRainClosesAtOnce) {
    for (bool withEndedTimer : {false, true}) {
        SCOPED_TRACE(withEndedTimer ? "ended timer" : "no timer");
        manager->redRainCountData.reset();
        if (withEndedTimer) {
            Login().rainWaitTime = 0;
            manager->InitRedRainData();
            Advance(1.2f);
        }
        vumo::uiframework::Windows::Open("RedRainCountWindow");
        Advance(0.5f);
        EXPECT_FALSE(IsOpen("RedRainCountWindow"));
    }
}

}  // namespace
}  // namespace red2test
