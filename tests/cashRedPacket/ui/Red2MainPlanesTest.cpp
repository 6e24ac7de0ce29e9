// The strategy-"B" overlay's rain and bubbles against the fake red-packet server, on a pinned
// clock: the rain button is ready, a tap asks once, packets fall for 3 s and the reward the
// server paid shows once the rain is over and the reply is in; the button then counts down the
// reply's wait and a tap opens the countdown window, which closes when the wait ends. A failed
// rain shows nothing and frees the button. A bubble shows when the record says so and claims
// once.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/BubbleRainMessages.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/ui/Red2RedRainPlane.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;
using std::chrono::milliseconds;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kRain = "/new/redrain";
constexpr const char* kBubble = "/bubble/red";
constexpr const char* kOverlay = "Red2AutoWindow";
constexpr const char* kRainBtn = "Content/Red2RedRainPlane/All/MainBtn";

class Red2MainPlanesTest : public Red2UiTest {
protected:
    // The clock is pinned at the current time before anything connects or opens, so time
    // differences in a test come only from Pass. The switches and the login record must be ready
    // before OpenOverlay.
    void SetUp() override {
        Red2UiTest::SetUp();
        start = now = engine::NowMillis();
        engine::SetNowOverride(now);
        ConnectTo(server, kKey, kPackage);
        host.config.red2_isOpenRedRain = true;
        host.config.red2_isOpenLottery = true;
        host.config.red2_isOpenSign = true;
        host.config.red2_isTenCountDownRed = false;
        GCInitModel::SetGcInitModel(std::make_shared<GCInitModel>());
        Login().totalPassCount = 3;
        Login().currentMoney = 1;
        Login().rainWaitTime = 0;
        // The last rain's reply is static and outlives a test, so it is cleared here to keep one
        // test's reward out of the next.
        GCRedRain::gcRedRain.reset();
    }
    // The base tears down first, still on the pinned clock. Only then does real time return, so
    // that later tests are not left with a frozen clock.
    void TearDown() override {
        Red2UiTest::TearDown();
        engine::SetNowOverride(std::nullopt);
    }
    // Game time and the pinned clock move on together.
    void Pass(float seconds, float dt = 1.f / 60) {
        // Adding 0.5 rounds to the nearest frame count, so an inexact quotient such as 89.99 still
        // gives 90 frames.
        for (int i = 0; i < int(seconds / dt + 0.5f); ++i) {
            // The sum is kept as a double because a frame lasts 16.67 ms. Cutting each frame to 16
            // ms would lose about 40 ms of every second against the game time.
            clock += 1000.0 * dt;
            now = start + int64_t(clock);
            // The clock moves before the step, so the frame already sees its new time.
            engine::SetNowOverride(now);
            runtime->Step(dt);
            // The fake server answers in real time, so each frame also waits a real millisecond.
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    bool OpenOverlay() {
        if (!vumo::uiframework::Windows::Open(kOverlay)) return false;
        Step(3);
        return true;
    }
    std::string TextOf(const std::string& path) {
        engine::Text* text = Get<engine::Text>(kOverlay, path);
        return text ? text->text : "<none>";
    }
    Red2RedRainPlane* Rain() { return Get<Red2RedRainPlane>(kOverlay, "Content/Red2RedRainPlane"); }
    // Only active children count, so packets that were switched off but remain under the parent
    // are not taken as falling. A missing parent gives 0.
    int FallingPackets() {
        int n = 0;
        if (engine::GameObject* parent = Find(kOverlay, "Content/RainParent"))
            for (const auto& child : parent->children()) n += child->activeSelf() ? 1 : 0;
        return n;
    }
    std::string RewardText() {
        engine::Text* text =
            Get<engine::Text>("Red2GetCashRewardWindow", "Panel/OneReward/RewardNum");
        return text ? text->text : "<none>";
    }
    // Both are in milliseconds: start stays fixed during a test, and now is start plus the whole
    // part of clock.
    int64_t now = 0, start = 0;
    double clock = 0;
    fakes::RedPacketServer server{kKey, kPackage};
};

TEST_F(Red2MainPlanesTest, ARainFallsForThreeSecondsThenShowsThePaidRewardAndCountsDownTheWait) {
    // The reply is due after 100 ms, well before the rain ends, so the reward has to be held back
    // until the packets have fallen.
    server.Script(kRain, {200,
                          Json{{"rainWaitTime", 120},
                               {"rainMoney", 0.66},
                               {"bonusType", 0},
                               {"nextMultipleRed", 0},
                               {"currentMoney", 1.66}}
                              .dump(),
                          milliseconds(100)});
    ASSERT_TRUE(OpenOverlay());
    EXPECT_TRUE(Active(kOverlay, "Content/Red2RedRainPlane/All"));
    EXPECT_EQ(TextOf(std::string(kRainBtn) + "/Label"), "点击领取");
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, kRainBtn)));
    // Tap reports success although the button ignores it. The request count of 1 below is what
    // shows that the second tap did nothing.
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, kRainBtn)));  // non-interactive while it rains
    Pass(1.5f);
    // Half-way through the 3 s several packets are on screen, and the reward must not show yet
    // even if the reply has arrived.
    EXPECT_GT(FallingPackets(), 2);
    EXPECT_FALSE(IsOpen("Red2GetCashRewardWindow"));
    Pass(3.f);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    EXPECT_EQ(FallingPackets(), 0);
    EXPECT_NE(RewardText().find("0.66"), std::string::npos) << RewardText();
    EXPECT_EQ(server.RequestsTo(kRain).size(), 1u);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.66);
    // The value has started to fall from 120, so the check leaves a margin instead of asking for
    // an exact number.
    EXPECT_GT(Login().rainWaitTime, 100);  // the countdown writes its ticks back

    vumo::uiframework::Windows::Close("Red2GetCashRewardWindow");
    Pass(1.2f);
    // The countdown object must exist before its text is read. The label is compared with
    // countStr, so the test does not fix a time format.
    ASSERT_TRUE(manager->redRainCountData);
    EXPECT_NE(TextOf(std::string(kRainBtn) + "/Label"), "点击领取");
    EXPECT_EQ(TextOf(std::string(kRainBtn) + "/Label"), manager->redRainCountData->countStr);
    // The same button now has another job: during the wait it opens the countdown window, and the
    // request count stays at 1.
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, kRainBtn)));
    Step(3);
    EXPECT_TRUE(IsOpen("RedRainCountWindow"));
    EXPECT_EQ(server.RequestsTo(kRain).size(), 1u);
    EXPECT_TRUE(Find(kOverlay, kRainBtn)->GetComponent<engine::Button>()->interactable);
    // 122 s outlast the wait of 120 s. Quarter-second steps make this 488 frames instead of 7320.
    Pass(122.f, 0.25f);
    EXPECT_FALSE(IsOpen("RedRainCountWindow"));
    EXPECT_EQ(TextOf(std::string(kRainBtn) + "/Label"), "点击领取");
}

TEST_F(Red2MainPlanesTest, ARainWhoseRequestFailsShowsNothingAndFreesTheButton) {
    // The old reply is planted on purpose. If the failed request left it in place, its 9 would be
    // shown as the reward of this rain.
    GCRedRain::gcRedRain = std::make_shared<GCRedRain>();  // an earlier rain's reply
    GCRedRain::gcRedRain->rainMoney = 9;
    server.Script(kRain, {500, "down", {}});
    ASSERT_TRUE(OpenOverlay());
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, kRainBtn)));
    Pass(4.5f);
    // The plane sets this flag when it has dealt with the end of the rain, even if there is no
    // reward to open. Waiting for it keeps the checks below from running too early.
    ASSERT_TRUE(PumpUntil([&] { return Rain() && Rain()->isOpenRewardWindow; }));
    // Ten more frames give a wrongly opened window the chance to appear.
    Step(10);
    EXPECT_FALSE(IsOpen("Red2GetCashRewardWindow"));
    EXPECT_TRUE(Find(kOverlay, kRainBtn)->GetComponent<engine::Button>()->interactable);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1);
}

TEST_F(Red2MainPlanesTest, ABubbleShowsWhenTheRecordSaysSoAndClaimsOnce) {
    server.Script(kBubble,
                  {200, Json{{"currentMoney", 1.3}, {"redMoney", 0.3}, {"bonusType", 0}}.dump(),
                   milliseconds(150)});
    ASSERT_TRUE(OpenOverlay());
    const std::string bubble = "Content/Red2BubblePlane/Box/Bubble";
    EXPECT_FALSE(Active(kOverlay, bubble));
    // The setter is used after the overlay is open, so the bubble has to react to a change and not
    // only to the state at opening.
    Login().SetHadBubbleRed(true);
    Step();
    ASSERT_TRUE(Active(kOverlay, bubble));
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, bubble)));
    Step();
    // The result of this tap is left unchecked because the bubble may already be gone. What
    // matters is the single claim below.
    runtime->ui().Tap(Find(kOverlay, bubble));  // while the claim is on the wire
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    auto claims = server.RequestsTo(kBubble);
    ASSERT_EQ(claims.size(), 1u);
    // Type 1 is the money bubble, while the box claims with type 2 at the same endpoint.
    EXPECT_EQ(Json::parse(claims[0].body)["type"], 1);
    EXPECT_FALSE(Active(kOverlay, bubble));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.3);
    EXPECT_NE(RewardText().find("0.30"), std::string::npos) << RewardText();
}

TEST_F(Red2MainPlanesTest, ABoxBubbleOpensTheBoxWindow) {
    ASSERT_TRUE(OpenOverlay());
    const std::string box = "Content/Red2BoxBubblePlane/Box/Bubble";
    EXPECT_FALSE(Active(kOverlay, box));
    Login().SetHadBubbleBox(true);
    Step();
    ASSERT_TRUE(Active(kOverlay, box));
    EXPECT_FALSE(Active(kOverlay, "Content/Red2BubblePlane/Box/Bubble"));  // the other type
    ASSERT_TRUE(runtime->ui().Tap(Find(kOverlay, box)));
    Step(3);
    EXPECT_TRUE(IsOpen("Red2OpenBoxWindow"));
    // Tapping the box bubble only opens the window. Nothing is claimed until the bar in that
    // window has been filled.
    EXPECT_TRUE(server.RequestsTo(kBubble).empty());
}

}  // namespace
}  // namespace red2test
