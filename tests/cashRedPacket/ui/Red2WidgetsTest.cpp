// Badges, the frame animation, the shared sprites and sounds, and the layouts of these windows.
#include "Red2UiTestSupport.h"
#include "cashRedPacket/ui/Red2ImageFrameAnim.h"
#include "cashRedPacket/ui/Red2RedPoint.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace red2test {
namespace {

class Red2WidgetsTest : public Red2UiTest {
protected:
    // The kind is written into the layout text as its integer value. Doubled braces stand for
    // literal ones in the format text; only {0} is replaced.
    Red2RedPoint* Badge(Red2RedPointType type) {
        // Placed in a holder as in a window layout, so the kind is set before it wakes.
        engine::GameObject* root = engine::Layout::InstantiateText(engine::Format(
            R"({{ "name": "Holder", "children": [{{ "prefab": "Prefabs/Red2RedPoint",
                 "components": [{{ "component": "Red2RedPoint", "_redPointType": {0} }}] }}] }})",
            int(type)));
        // The component sits on a child of the holder, so the search has to go below the root.
        auto* badge = root ? root->GetComponentInChildren<Red2RedPoint>() : nullptr;
        Step();  // the first frame shows the stored count
        return badge;
    }
    static bool Shows(Red2RedPoint* badge) { return badge->redPoint.Get()->activeSelf(); }
};

TEST_F(Red2WidgetsTest, BadgesFollowTheCountsOfTheirKind) {
    // Sent before any badge exists, so the count must be kept in the table for the badge created
    // next.
    Red2RedPoint::BroadRedPointEvent(Red2RedPointType::task1, 3);
    Red2RedPoint* task = Badge(Red2RedPointType::task1);
    Red2RedPoint* sign = Badge(Red2RedPointType::Red4Sign);
    ASSERT_TRUE(task && sign);
    EXPECT_TRUE(Shows(task));
    EXPECT_EQ(task->redPointCount.Get()->text, "3");
    EXPECT_FALSE(Shows(sign));
    // This time the badge is already there and must react at once, without a frame in between. The
    // other kind must stay as it was.
    Red2RedPoint::BroadRedPointEvent(Red2RedPointType::Red4Sign, 1);
    EXPECT_TRUE(Shows(sign));
    EXPECT_TRUE(Shows(task));
    Red2RedPoint::BroadRedPointEvent(Red2RedPointType::task1, 0);
    EXPECT_FALSE(Shows(task));
    EXPECT_FALSE(Shows(Badge(Red2RedPointType::task1)));  // a later badge reads the table
    EXPECT_EQ(Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::Red4Sign), 1);
    // A kind that was never set, even one outside the enum's names, counts as zero.
    EXPECT_EQ(Red2RedPoint::GetRedPointTypeNum(Red2RedPointType(99)), 0);
}

TEST_F(Red2WidgetsTest, WheelBadgesShakeWithTheirOwnSprite) {
    Red2RedPoint* wheel = Badge(Red2RedPointType::Red388Plane);
    ASSERT_NE(wheel, nullptr);
    auto* image = wheel->_image.Get();
    EXPECT_EQ(image->sprite, wheel->red3WheelSprite);
    // Three frames are enough for the shake to have turned the image away from its resting angle.
    Advance(0.05f);
    EXPECT_NE(image->transform().localEulerZ, 0.f);
    EXPECT_EQ(Badge(Red2RedPointType::task2)->_image.Get()->sprite, wheel->normalSprite);
}

// Builds the animation in code with plain names as sprites, so the order of the frames can be read
// straight from the image.
class Red2ImageFrameAnimTest : public Red2UiTest {
protected:
    Red2ImageFrameAnim* anim = nullptr;
    engine::Image* image = nullptr;
    std::vector<std::string> shown;
    void SetUp() override {
        Red2UiTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Anim");
        image = go->AddComponent<engine::Image>();
        anim = go->AddComponent<Red2ImageFrameAnim>();
        anim->sprites = {"a", "b", "c"};
        Step();
    }
    // Steps frames of 0.1 s, noting each sprite change.
    void Run(int frames) {
        // Repeats in a row are noted once: a, a, b becomes a, b. Holding the last sprite therefore
        // adds nothing, and the notes carry on from one call to the next.
        for (int i = 0; i < frames; ++i) {
            runtime->Step(0.1f);
            if (shown.empty() || shown.back() != image->sprite) shown.push_back(image->sprite);
        }
    }
};

TEST_F(Red2ImageFrameAnimTest, TwoLoopsShowTheSequenceTwiceAndCompleteOnce) {
    int completed = 0;
    anim->AddCompleteAction([&] { ++completed; });
    anim->DoAnim(2, 0.25f);  // a frame every 0.083 s: one step per 0.1 s frame
    // Six sprite changes are expected; the remaining frames show that the play stays stopped and
    // the callback does not run again.
    Run(12);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(anim->isPlay);
    EXPECT_EQ(image->sprite, "c");  // a forward play ends on its last frame
}

TEST_F(Red2ImageFrameAnimTest, ReversePlayEndsOnTheFirstFrameAndFramesAreClamped) {
    // The same three sprites backwards, so the play starts on c and comes to rest on a.
    anim->DoAnimReverse(1, 0.25f);
    Run(6);
    EXPECT_EQ(shown, (std::vector<std::string>{"c", "b", "a"}));
    // With three sprites the valid indices are 0 to 2, so 9 is held at 2 and -4 at 0.
    anim->SetFrame(9);
    EXPECT_EQ(image->sprite, "c");
    anim->SetFrame(-4);
    EXPECT_EQ(image->sprite, "a");
    anim->sprites.clear();
    anim->DoAnim(-1, 1);  // nothing to play
    EXPECT_FALSE(anim->isPlay);
}

TEST_F(Red2WidgetsTest, SharedSpritesByNumberAndBonusType) {
    RedPacketImageManager* images = RedPacketImageManager::Instance();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->NumsSprites.size(), 10u);
    EXPECT_EQ(images->GetSpriteByNum(7), images->NumsSprites[7]);
    // Only 0 to 9 have a digit sprite; numbers on either side fall back to the question mark.
    EXPECT_EQ(images->GetSpriteByNum(10), images->QuestionSprite);
    EXPECT_EQ(images->GetSpriteByNum(-1), images->QuestionSprite);
    images->AddPropsSprite({"prop0", "prop1"});
    // Types 1 to 4 have fixed sprites. Added props start at 101, so 101 is the first of the list
    // and 102 the second. The remaining numbers lie just outside these two ranges.
    struct Case {
        int bonusType;
        std::string sprite;
    } cases[] = {{1, images->redPacketSprite},
                 {2, images->weChatCashSprite},
                 {3, images->rmbSprite},
                 {4, images->luckStarSprite},
                 {101, "prop0"},
                 {102, "prop1"},
                 {103, ""},
                 {0, ""},
                 {5, ""},
                 {100, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(images->GetSpriteByBonusType(c.bonusType), c.sprite) << c.bonusType;
    EXPECT_EQ(RedPacketImageManager::Instance(), images);
}

TEST_F(Red2WidgetsTest, WheelTicksCloserThanTenMillisecondsPlayOnce) {
    RedPacketSoundManager& sounds = RedPacketSoundManager::Instance();
    // Counts the sources that are sounding now, so a dropped request shows up as an unchanged
    // number.
    auto playing = [&] {
        int n = 0;
        for (auto& source : sounds.AudioSources())
            if (source && source->isPlaying()) ++n;
        return n;
    };
    // The clip has to be found first, otherwise the counts below would say nothing about the time
    // limit.
    ASSERT_NE(sounds.GetSound(RedPacketSoundManager::wheelItem), nullptr);
    sounds.PlaySound(RedPacketSoundManager::wheelItem, 1);
    sounds.PlaySound(RedPacketSoundManager::wheelItem, 1);
    // The manual clock did not move between the two calls, so they are 0 ms apart and the second
    // is dropped.
    EXPECT_EQ(playing(), 1);
    sounds.PlaySound(RedPacketSoundManager::getDiamondReward, 1);
    sounds.PlaySound(RedPacketSoundManager::getDiamondReward, 1);
    // The limit is only for the wheel tick: both of the other sounds play, giving 1 + 2 = 3.
    EXPECT_EQ(playing(), 3);
    // One frame is about 16.7 ms, more than the 10 ms limit.
    Step();  // 1/60 s later the wheel may tick again
    sounds.PlaySound(RedPacketSoundManager::wheelItem, 1);
    EXPECT_EQ(playing(), 4);
    EXPECT_EQ(sounds.GetSound("noSuchSound"), nullptr);
}

TEST_F(Red2WidgetsTest, LayoutsValidate) {
    for (const char* layout :
         {"UI/Red2GetCashRewardWindow", "UI/Red2GetADRewardWindow", "UI/Red2FirstRewardWindow",
          "UI/Red2GoalTipWindow", "UI/Red2TipsWindow", "UI/Red2AutoWindow",
          "Prefabs/Red2CashTopPlane", "Prefabs/Red2GoldTopPlane", "Prefabs/Red2RedPoint",
          "RedPacketRedMoveManager", "RedPacketImageManager"}) {
        // A new list for each layout, so errors are reported under the right name. The checks do
        // not stop the loop, and one bad layout does not hide the next.
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::Layout::Validate(layout, errors)) << layout;
        for (const std::string& e : errors) ADD_FAILURE() << layout << ": " << e;
    }
}

}  // namespace
}  // namespace red2test
