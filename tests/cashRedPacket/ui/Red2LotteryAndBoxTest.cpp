// The strategy-"B" lottery wheel and box against the fake red-packet server: the wheel shows the
// draws left, a double tap draws once, the spin ends on the drawn sector and the pop-up shows
// what the server paid; no draws left shows the tips window and sends nothing; a failed draw
// frees the button. The box claims once when the bar is filled over the top.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/ui/Red2LotteryWindow.h"
#include "cashRedPacket/ui/Red2OpenBoxWindow.h"
#include "cashRedPacket/ui/Red2TaskPlane.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kDraw = "/new/drawtrigger";
constexpr const char* kBubble = "/bubble/red";

class Red2LotteryAndBoxTest : public Red2UiTest {
protected:
    void SetUp() override {
        Red2UiTest::SetUp();
        VumoGames::Utils::GameUtils::SetSignKey(kKey);
        RedPacketGlobalConfig::SetApplicationName(kPackage);
        RedPacketGlobalConfig::serverUrl = server.BaseUrl();
        RedPacketNetworkManager::Init(manager);
        manager->isInit = true;
        auto tables = std::make_shared<GCInitModel>();
        for (int k = 0; k < 8; ++k)
            tables->newDrawPage.push_back(
                {k + 1, 0.1 * (k + 1), "<b>" + std::to_string(k) + "</b>", 0});
        GCInitModel::SetGcInitModel(tables);
        Login().surplusDrawNum = 3;
        Login().currentMoney = 1;
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        engine::Text* text = Get<engine::Text>(window, path);
        return text ? text->text : "<none>";
    }
    Red2LotteryWindow* Wheel() {
        auto* windows = GameUIManager::Peek();
        return windows ? windows->GetUI<Red2LotteryWindow>() : nullptr;
    }
    fakes::RedPacketServer server{kKey, kPackage};
};

TEST_F(Red2LotteryAndBoxTest, ADoubleTapDrawsOnceAndTheSpinEndsOnTheDrawnSectorWithThePaidAmount) {
    server.Script(kDraw, {200,
                          Json{{"areaId", 3},
                               {"surplusDrawNum", 2},
                               {"redMoney", 0.88},
                               {"nextMultipleRed", 0},
                               {"hadAdShow", 2}}
                              .dump(),
                          std::chrono::milliseconds(100)});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    Advance(0.3f);
    EXPECT_EQ(TextOf("Red2LotteryWindow", "Panel/RemainText"), "剩余抽奖次数:3/20");
    EXPECT_EQ(TextOf("Red2LotteryWindow", "Panel/Wheel/Item0/Num"), "&lt;b>0&lt;/b>");
    engine::GameObject* play = Find("Red2LotteryWindow", "Panel/PlayBtn");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(runtime->ui().Tap(play));
    ASSERT_TRUE(runtime->ui().Tap(play));
    ASSERT_TRUE(PumpUntil([&] { return Wheel() && Wheel()->isStart; }));
    EXPECT_EQ(TextOf("Red2LotteryWindow", "Panel/RemainText"), "剩余抽奖次数:2/20");
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/CloseBtn"));  // ignored while turning
    EXPECT_TRUE(IsOpen("Red2LotteryWindow"));
    Advance(3.2f);
    ASSERT_TRUE(Wheel());
    EXPECT_FALSE(Wheel()->isStart);
    EXPECT_FLOAT_EQ(Wheel()->startAngle, -90);
    EXPECT_FLOAT_EQ(Find("Red2LotteryWindow", "Panel/Wheel")->transform().localEulerZ, -90);
    ASSERT_TRUE(IsOpen("Red2GetCashRewardWindow"));
    EXPECT_NE(TextOf("Red2GetCashRewardWindow", "Panel/OneReward/RewardNum").find("0.88"),
              std::string::npos)
        << TextOf("Red2GetCashRewardWindow", "Panel/OneReward/RewardNum");
    EXPECT_EQ(server.RequestsTo(kDraw).size(), 1u);
    EXPECT_EQ(Login().surplusDrawNum, 2);
    EXPECT_TRUE(server.Rejections().empty());
}

TEST_F(Red2LotteryAndBoxTest, NoDrawsLeftShowsTheTipsWindowAndSendsNothing) {
    Login().surplusDrawNum = 0;
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/PlayBtn"));
    Advance(0.6f);
    ASSERT_TRUE(IsOpen("Red2TipsWindow"));
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "今日抽奖次数已用尽!");
    EXPECT_TRUE(server.RequestsTo(kDraw).empty());
    ASSERT_TRUE(Wheel());
    EXPECT_FALSE(Wheel()->isRequest);
}

TEST_F(Red2LotteryAndBoxTest, AFailedDrawFreesThePlayButton) {
    server.Script(kDraw, {500, "oops", {}});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/PlayBtn"));
    ASSERT_TRUE(
        PumpUntil([&] { return server.RequestsTo(kDraw).size() == 1 && !Wheel()->isRequest; }));
    EXPECT_FALSE(Wheel()->isStart);
    EXPECT_EQ(Login().surplusDrawNum, 3);
}

TEST_F(Red2LotteryAndBoxTest, TapsFillTheBoxBarAndClaimItOnce) {
    const uint64_t seed = 4242;
    engine::Random::Seed(seed);
    SCOPED_TRACE(engine::Str("seed ", seed));
    Login().hadBoxRed = true;
    server.Script(kBubble,
                  {200, Json{{"currentMoney", 1.4}, {"redMoney", 0.4}, {"bonusType", 0}}.dump(),
                   std::chrono::milliseconds(200)});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2OpenBoxWindow"));
    Advance(0.3f);
    engine::GameObject* box = Find("Red2OpenBoxWindow", "Panel/Box");
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 60 && server.RequestsTo(kBubble).empty(); ++i) {
        runtime->ui().Tap(box);
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int i = 0; i < 5; ++i) runtime->ui().Tap(box);  // while the claim is on the wire
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    auto claims = server.RequestsTo(kBubble);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Json::parse(claims[0].body)["type"], 2);
    EXPECT_FALSE(IsOpen("Red2OpenBoxWindow"));
    EXPECT_FALSE(Login().hadBoxRed);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.4);
}

TEST(Red2TaskPlaneTest, TheTargetIsTheCumulativePassesOfTheNextChance) {
    struct Case {
        int drawn, running, passes, target, done;
    } cases[] = {{2, 0, 12, 60, 12}, {5, 0, 0, 150, 0}, {3, 1, 70, 60, 60}, {0, 0, 3, 10, 3}};
    for (const Case& c : cases) {
        auto p = Red2TaskPlane::Compute(c.drawn, c.running, c.passes, {10, 20, 30});
        EXPECT_EQ(p.target, c.target) << c.drawn << " drawn";
        EXPECT_EQ(p.done, c.done) << c.drawn << " drawn";
    }
    EXPECT_EQ(Red2TaskPlane::Compute(1, 0, 5, {}).target, 0);  // no table: no target
}

}  // namespace
}  // namespace red2test
