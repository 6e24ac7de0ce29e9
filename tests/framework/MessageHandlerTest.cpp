// Message pop-ups: fade in at three per second, stay, fade out, and the same text only once.
#include "FrameworkTestEngine.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/MessageHandler.h"

namespace {

class MessageHandlerTest : public fwtest::FrameworkTest {
protected:
    MessageHandler* handler = nullptr;
    engine::Text* message = nullptr;
    engine::Image* backing = nullptr;
    engine::Text* congrat = nullptr;

    // ASSERT macros cannot be used in a constructor, so a failed load leaves the pointers null and
    // each test checks handler before it uses them.
    MessageHandlerTest() {
        engine::GameObject* go = engine::Layout::Instantiate("Prefabs/MessageHandler");
        handler = go ? go->GetComponent<MessageHandler>() : nullptr;
        if (!handler) return;
        message = handler->messageText.Get();
        backing = handler->backgroundImage.Get();
        congrat = handler->congratText.Get();
    }
};

TEST_F(MessageHandlerTest, FadesInStaysAndFadesOut) {
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(message && backing && congrat);
    EXPECT_EQ(MessageHandler::Instance(), handler);
    const engine::Color gold{1, 0.8f, 0.2f, 1};
    handler->ShowMessage("体力不足", 1.f, gold);
    EXPECT_EQ(message->text, "体力不足");
    Advance(0.2f);
    // 0.2 s at three per second gives 0.6.
    EXPECT_NEAR(message->color.a, 0.6f, 0.06f);
    EXPECT_NEAR(backing->color.a, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(message->color.r, gold.r);
    Advance(0.3f);  // full, holding
    EXPECT_FLOAT_EQ(message->color.a, 1);
    // 1.5 s have passed: about 0.33 s of fade-in and 1 s of holding end at 1.33 s, so the fade-out
    // is under way.
    Advance(1.f);  // fading out
    EXPECT_LT(message->color.a, 1);
    EXPECT_GT(message->color.a, 0);
    Advance(0.4f);
    // The end state drops the gold tint too, and the emptied prevText is what lets the same text
    // show again.
    EXPECT_EQ(message->color, engine::Color::White().WithAlpha(0));
    EXPECT_EQ(backing->color, engine::Color::Clear());
    EXPECT_TRUE(handler->prevText.empty());
}

TEST_F(MessageHandlerTest, TheSameTextWhileVisibleShowsOnce) {
    ASSERT_NE(handler, nullptr);
    handler->ShowMessage("体力不足", 0.5f, engine::Color::White());
    Advance(0.2f);
    float shown = message->color.a;
    handler->ShowMessage("体力不足", 0.5f, engine::Color::White());
    Step();
    // A restart would put alpha back near 0, below the value noted before the second call.
    EXPECT_GT(message->color.a, shown);  // not started again from nothing
    Advance(1.5f);
    EXPECT_FLOAT_EQ(message->color.a, 0);
    handler->ShowMessage("体力不足", 0.5f, engine::Color::White());
    Advance(0.2f);
    EXPECT_GT(message->color.a, 0.3f);  // shown again once it had gone
}

TEST_F(MessageHandlerTest, ANewTextTakesOverTheControl) {
    ASSERT_NE(handler, nullptr);
    handler->ShowCongrat("恭喜过关", 0.2f, engine::Color::White());
    // Fade-in and hold take about 0.53 s, so the first text is already fading when the second
    // arrives.
    Advance(0.6f);
    handler->ShowCongrat("再来一关", 1.f, engine::Color::White());
    Advance(0.5f);
    // The first text's fade-out would have ended by now; the second one still shows.
    EXPECT_EQ(congrat->text, "再来一关");
    // The second text is full after 0.33 s and holds for 1 s. If the first fade were still
    // running, it would have lowered alpha and cleared prevText.
    EXPECT_FLOAT_EQ(congrat->color.a, 1);
    EXPECT_EQ(handler->prevText, "再来一关");
}

}  // namespace
