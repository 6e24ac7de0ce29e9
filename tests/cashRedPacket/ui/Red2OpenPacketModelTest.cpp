// The strategy-"B" countdown red packets against the fake server: one list request when the
// button comes up, a packet at 0 s opens and one at 150 s counts down, one tap claims once, a
// refused claim only toasts, and a claim answered after the button has gone still books what
// the server granted.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/Red2OpenPacketModel.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;
using std::chrono::milliseconds;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";

std::string Item(int i) {
    const std::string n = std::to_string(i);
    return R"({"name": "Item)" + n + R"(", "rect": {"anchoredPosition": [0, )" +
           std::to_string(-120 * (i + 1)) + R"(], "sizeDelta": [200, 100]},
        "components": [{"component": "Red2OpenPacketListItem", "timeText": "Btn/Time",
                        "progressValue": "BG/Bar", "progressBG": "BG", "mainBtn": "Btn"}],
        "children": [
            {"name": "BG", "components": [{"component": "Image"}],
             "children": [{"name": "Bar", "components": [{"component": "Image"}]}]},
            {"name": "Btn", "rect": {"sizeDelta": [200, 100]},
             "components": [{"component": "Image"}, {"component": "Button"}],
             "children": [{"name": "Time", "components": [{"component": "Text"}]}]}]})";
}

const std::string kPlane = R"({
    "name": "OpenPacketPlane",
    "components": [{"component": "Canvas", "sortingOrder": 50},
                   {"component": "Red2OpenPacketModel", "mainBtn": "MainBtn",
                    "openList": "List", "maskBtn": "Mask"}],
    "children": [
        {"name": "MainBtn", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [100, 100]},
         "components": [{"component": "Image"}, {"component": "Button"}]},
        {"name": "Mask", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"component": "Image"}, {"component": "Button"}]},
        {"name": "List", "children": [)" +
                           Item(0) + "," + Item(1) + "," + Item(2) + R"(]}]})";

class Red2OpenPacketModelTest : public Red2UiTest {
protected:
    void SetUp() override {
        Red2UiTest::SetUp();
        GCRed2Task::TimeDownTemplates.clear();
        ConnectTo(server, kKey, kPackage);
        RedPacketGlobalConfig::tipsHook = [this](const std::string& text) { tips.push_back(text); };
        Login().currentMoney = 1;
        // The first packet has run out, the second has 150 s left.
        Login().countdownTimeRedList =
            R"([{"startTime":0,"surplusTime":0,"id":1},{"startTime":0,"surplusTime":150,"id":2}])";
        server.Script("/new/achieve", {{"type", 4}},
                      {200,
                       Json{{"type", 4},
                            {"timeDownRedList",
                             {{{"bonusNum", 0.5}, {"countTime", 5}, {"id", 1}},
                              {{"bonusNum", 0.6}, {"countTime", 5}, {"id", 2}}}}}
                           .dump(),
                       {}});
    }
    void TearDown() override {
        RedPacketGlobalConfig::tipsHook = nullptr;
        GCRed2Task::TimeDownTemplates.clear();
        Red2UiTest::TearDown();
    }
    // The plane, with its packet list arrived.
    engine::GameObject* MakePlane() {
        engine::GameObject* plane = engine::Layout::InstantiateText(kPlane);
        if (!plane) return nullptr;
        PumpUntil([] { return !GCRed2Task::TimeDownTemplates.empty(); });
        Step(2);
        return plane;
    }
    void ScriptClaim(Json reply, milliseconds delay = {}) {
        server.Script("/new/target/reward", {{"type", 4}}, {200, reply.dump(), delay});
    }
    bool TapPath(engine::GameObject* plane, const std::string& path) {
        engine::GameObject* target = plane->FindChild(path);
        return target && runtime->ui().Tap(target);
    }
    std::string TimeText(engine::GameObject* plane, int i) {
        return plane->FindChild("List/Item" + std::to_string(i) + "/Btn/Time")
            ->GetComponent<engine::Text>()
            ->text;
    }
    size_t Claims() { return server.RequestsTo("/new/target/reward").size(); }

    fakes::RedPacketServer server{kKey, kPackage};
    std::vector<std::string> tips;
};

TEST_F(Red2OpenPacketModelTest, ShowsWhichPacketsOpenAndClaimsOneOnce) {
    ScriptClaim(
        {{"result", true},
         {"currentMoney", 1.5},
         {"bonusNum", 0.5},
         {"bonusType", 0},
         {"countdownTimeRedList",
          R"([{"startTime":0,"surplusTime":300,"id":1},{"startTime":0,"surplusTime":140,"id":2}])"}},
        milliseconds(150));
    engine::GameObject* plane = MakePlane();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "MomentPacketListClose"), 1);
    auto asked = server.RequestsTo("/new/achieve");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Json::parse(asked[0].body)["type"], 4);
    EXPECT_TRUE(plane->FindChild("MainBtn")->activeSelf());
    EXPECT_FALSE(plane->FindChild("List")->activeSelf());
    EXPECT_EQ(TimeText(plane, 0), "拆开");
    ASSERT_EQ(manager->OpenPacketDatas.size(), 2u);
    EXPECT_EQ(TimeText(plane, 1), manager->OpenPacketDatas[1]->countStr);
    EXPECT_EQ(TimeText(plane, 1).rfind("00:02:", 0), 0u) << TimeText(plane, 1);
    EXPECT_FALSE(plane->FindChild("List/Item2")->activeSelf());  // no third packet

    ASSERT_TRUE(TapPath(plane, "MainBtn"));
    Step();
    EXPECT_TRUE(plane->FindChild("List")->activeSelf());
    ASSERT_TRUE(TapPath(plane, "List/Item1/Btn"));  // still counting: nothing sent
    ASSERT_TRUE(TapPath(plane, "List/Item0/Btn"));
    Step();
    ASSERT_TRUE(TapPath(plane, "List/Item0/Btn"));  // while the claim is on the wire
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    Step(5);

    auto claims = server.RequestsTo("/new/target/reward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Json::parse(claims[0].body)["id"], 1);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.5);
    ASSERT_EQ(manager->OpenPacketDatas.size(), 2u);
    EXPECT_GT(manager->OpenPacketDatas[0]->remainSeconds, 200);  // restarted from the reply
    EXPECT_NE(TimeText(plane, 0), "拆开");
    EXPECT_NE(std::find(events.begin(), events.end(), "GetMomentPacketReward1"), events.end());
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(server.Rejections().empty()) << server.Rejections().front();
}

TEST_F(Red2OpenPacketModelTest, ARefusedClaimOnlyShowsItsTip) {
    ScriptClaim({{"result", false}, {"currentMoney", 0}, {"tip", "红包还没到时间"}});
    engine::GameObject* plane = MakePlane();
    ASSERT_NE(plane, nullptr);
    ASSERT_TRUE(TapPath(plane, "MainBtn"));
    Step();
    ASSERT_TRUE(TapPath(plane, "List/Item0/Btn"));
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }));
    Step(10);
    EXPECT_EQ(tips, std::vector<std::string>{"红包还没到时间"});
    EXPECT_FALSE(IsOpen("Red2GetCashRewardWindow"));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1);
    EXPECT_EQ(TimeText(plane, 0), "拆开");  // still there to open
}

TEST_F(Red2OpenPacketModelTest, AClaimAnsweredAfterThePlaneHasGoneStillBooksTheGrant) {
    ScriptClaim({{"result", true},
                 {"currentMoney", 1.5},
                 {"bonusNum", 0.5},
                 {"countdownTimeRedList", R"([{"startTime":0,"surplusTime":300,"id":1}])"}},
                milliseconds(300));
    engine::GameObject* plane = MakePlane();
    ASSERT_NE(plane, nullptr);
    ASSERT_TRUE(TapPath(plane, "MainBtn"));
    Step();
    ASSERT_TRUE(TapPath(plane, "List/Item0/Btn"));
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }));  // on the wire, answer pending
    engine::Destroy(plane);
    ASSERT_TRUE(PumpUntil([&] { return Login().currentMoney > 1; }));
    Step(5);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.5);
    EXPECT_EQ(Login().countdownTimeRedList, R"([{"startTime":0,"surplusTime":300,"id":1}])");
    ASSERT_EQ(manager->OpenPacketDatas.size(), 1u);
    EXPECT_FALSE(IsOpen("Red2GetCashRewardWindow"));

    // The plane's handler went with it: another list reply reaches nobody and harms nothing.
    std::make_shared<CGRed2Task>(4)->SendMessage(5000);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo("/new/achieve").size() == 2; }));
    Step(10);
    EXPECT_EQ(Claims(), 1u);
}

}  // namespace
}  // namespace red2test
