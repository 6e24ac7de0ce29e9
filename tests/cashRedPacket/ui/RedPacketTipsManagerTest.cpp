// The toast: one message at a time for 1.3 s, later requests dropped, the backing sized to the
// text, and the module's ShowTips routed to it while it exists.
#include <gtest/gtest.h>

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "framework/startup/FrameworkComponents.h"

namespace {

using vumo::cashRedPacket::RedPacketGlobalConfig;
using vumo::cashRedPacket::RedPacketTipsManager;

// The members are built in the order they are declared, so the engine exists before the UI is
// installed into it. If the prefab does not load, the constructor returns early and the three
// pointers stay null, which is why the tests assert on toast before using it.
class RedPacketTipsManagerTest : public ::testing::Test {
protected:
    engine::Engine engine{{.manualClock = true}};
    engine::UIService& ui = engine::InstallUi(engine);
    RedPacketTipsManager* toast = nullptr;
    engine::Text* text = nullptr;
    engine::Image* backing = nullptr;

    RedPacketTipsManagerTest() {
        // Tweens and component names must be in place before the prefab is instantiated, since a
        // layout refers to its components by name.
        engine::InstallTweens(engine);
        RegisterFrameworkComponents();
        engine::ComponentFactory::Register<RedPacketTipsManager>("RedPacketTipsManager");
        engine::GameObject* root = engine::Layout::Instantiate("Prefabs/RedPacketTipsManager");
        toast = root ? root->GetComponent<RedPacketTipsManager>() : nullptr;
        if (!toast) return;
        text = toast->_tips.Get();
        backing = toast->_tipsFather.Get();
    }
    void Advance(float seconds) {
        // Turns seconds into whole frames of 1/60 s. Adding 0.5 rounds to the nearest: 0.35 s
        // becomes 21.5 and is cut to 21. Without it a product just under a whole number would lose
        // a frame.
        for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) engine.Step(1.f / 60);
    }
};

TEST_F(RedPacketTipsManagerTest, ShowsFadesAndEndsAfterOnePointThreeSeconds) {
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(text && backing);
    EXPECT_EQ(RedPacketTipsManager::Instance(), toast);
    EXPECT_FALSE(backing->gameObject().activeSelf());
    toast->ShowTips("提现成功");
    EXPECT_TRUE(toast->IsPlaying());
    EXPECT_EQ(text->text, "提现成功");
    EXPECT_TRUE(backing->gameObject().activeSelf());
    // By 0.35 s the fade in is over and the message is held. The backing stops at 0.8 while the
    // text becomes fully opaque.
    Advance(0.35f);
    EXPECT_FLOAT_EQ(backing->color.a, 0.8f);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    Advance(0.8f);  // 1.15 s: fading out
    EXPECT_LT(backing->color.a, 0.8f);
    EXPECT_TRUE(toast->IsPlaying());
    Advance(0.2f);  // 1.35 s
    EXPECT_FALSE(toast->IsPlaying());
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_FALSE(backing->gameObject().activeSelf());
}

TEST_F(RedPacketTipsManagerTest, AMessageWhileOneShowsIsDroppedNotQueued) {
    ASSERT_NE(toast, nullptr);
    toast->ShowTips("第一条");
    // The times tell dropping from the alternatives. A queued second message would start at 1.3 s
    // and still be playing at 1.4 s, and one that restarted the clock at 0.5 s would run to 1.8 s.
    Advance(0.5f);
    toast->ShowTips("第二条");
    EXPECT_EQ(text->text, "第一条");
    Advance(0.9f);                     // 1.4 s after the first
    EXPECT_FALSE(toast->IsPlaying());  // the second one never came
    // Requests are refused only while a message plays, so the next one is taken as soon as the
    // first has ended.
    toast->ShowTips("第三条");
    EXPECT_EQ(text->text, "第三条");
    EXPECT_TRUE(toast->IsPlaying());
}

TEST_F(RedPacketTipsManagerTest, TheBackingGrowsWithTheText) {
    struct Case {
        std::string text;
        int fontSize;
        float height;
    };
    // The text's width is taken as characters times font size and held against the 900 available.
    // 800 fits once and gives 100, 1600 fits into two widths and gives 200, and 2000 needs more
    // than two and gives 400, not 300. An empty text keeps the lowest height.
    const Case cases[] = {
        {std::string(20, 'a'), 40, 100},  // 800
        {std::string(40, 'a'), 40, 200},  // 1600
        {std::string(50, 'a'), 40, 400},  // 2000
        {"", 40, 100},
    };
    for (const Case& c : cases) {
        engine::Vec2 size = RedPacketTipsManager::BackingSize(c.text, c.fontSize, 900);
        EXPECT_FLOAT_EQ(size.x, 900) << c.text.size();
        EXPECT_FLOAT_EQ(size.y, c.height) << c.text.size();
    }
    // Characters, not bytes: 25 Chinese characters at 40 are 1000 wide.
    std::string chinese;
    // Each of these characters takes three bytes in UTF-8. Counting bytes would make 75 * 40 =
    // 3000 and a height of 400, so the expected 200 catches that mistake.
    for (int i = 0; i < 25; ++i) chinese += "钱";
    EXPECT_FLOAT_EQ(RedPacketTipsManager::BackingSize(chinese, 40, 900).y, 200);

    ASSERT_NE(toast, nullptr);
    toast->ShowTips(chinese);
    // The expected size is worked out from the prefab's own width and font size, so the layout can
    // change them without breaking this check.
    EXPECT_FLOAT_EQ(backing->transform().sizeDelta.x, toast->tipsWidth);
    EXPECT_FLOAT_EQ(backing->transform().sizeDelta.y,
                    RedPacketTipsManager::BackingSize(chinese, text->fontSize, toast->tipsWidth).y);
}

TEST_F(RedPacketTipsManagerTest, TheModulesTipsReachTheToastWhileItLives) {
    ASSERT_NE(toast, nullptr);
    RedPacketGlobalConfig::ShowTips("网络连接失败!");
    EXPECT_EQ(text->text, "网络连接失败!");
    engine::GameObject* second = engine::Layout::Instantiate("Prefabs/RedPacketTipsManager");
    // The frame lets the removal take effect. Only the component goes: the second object is still
    // there to be asked for it, and the first toast stays the instance.
    engine.Step(1.f / 60);
    EXPECT_EQ(second->GetComponent<RedPacketTipsManager>(), nullptr);  // removed itself
    EXPECT_EQ(RedPacketTipsManager::Instance(), toast);
    // Destroying the toast must clear both the instance and the hook. A hook left behind would
    // lead the next ShowTips call to a toast that no longer exists.
    engine::Destroy(&toast->gameObject());
    engine.Step(1.f / 60);
    EXPECT_EQ(RedPacketTipsManager::Instance(), nullptr);
    EXPECT_FALSE(RedPacketGlobalConfig::tipsHook);
}

}  // namespace

namespace {

TEST_F(RedPacketTipsManagerTest, TheLayoutIsValid) {
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::Layout::Validate("Prefabs/RedPacketTipsManager", errors));
    for (auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
