// The balance bars and the flying reward icons: the bars jump to the first balance and count
// up to later ones over 1.5 s; the icons fly to the newest bar and end with the broadcast.
#include "Red2UiTestSupport.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2GoldTopPlane.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace red2test {
namespace {

class Red2TopPlaneTest : public Red2UiTest {
protected:
    // Returns null when the prefab gives no object or its root has no T, so the tests assert on
    // the result before they read any field.
    template <class T>
    T* Bar(const char* prefab) {
        engine::GameObject* root = engine::Layout::Instantiate(prefab);
        return root ? root->GetComponent<T>() : nullptr;
    }
    // An empty reference reads as "<missing>", so a broken layout fails as a readable text
    // mismatch instead of a crash.
    static std::string Shown(const engine::Ref<engine::Text>& ref) {
        auto* text = ref.Get();
        return text ? text->text : "<missing>";
    }
    // The tests leave the bar's own fields alone: a new balance goes into the login record, and
    // the bar has to pick it up from there.
    void SetMoney(double money) { Login().SetCurrentMoney(money, true); }
    void SetGold(int64_t gold) { Login().SetCurrentGold(gold, true); }
};

TEST_F(Red2TopPlaneTest, CashBarJumpsFirstThenCountsUpOverOneAndAHalfSeconds) {
    // Set before the bar exists, so 2.00 is the first balance it meets and must show without any
    // counting.
    CGBase::SetPlayerMoney(2.f);
    auto* bar = Bar<Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->bg.Get()->activeSelf());  // the login had already succeeded
    EXPECT_EQ(Shown(bar->moneyText), "2.00元");
    SetMoney(3.5);
    Advance(0.75f);
    // Half of the 1.5 s has passed, so half of the 1.50 gain is added: 2.00 + 0.75 = 2.75. The
    // count moves by about 0.017 per frame, so the tolerance allows for not quite two frames.
    EXPECT_NEAR(bar->currMoney, 2.75f, 0.03f);
    EXPECT_TRUE(bar->isStartRefreshMoneyAnim);
    // Brings the total to 93 frames, three more than the 90 that make up 1.5 s, so the end value
    // must be exact.
    Advance(0.8f);
    EXPECT_FLOAT_EQ(bar->currMoney, 3.5f);
    EXPECT_FALSE(bar->isStartRefreshMoneyAnim);
    EXPECT_EQ(Shown(bar->moneyText), "3.50元");
    SetMoney(3.0);  // decreases count down the same way
    Advance(1.6f);
    EXPECT_EQ(Shown(bar->moneyText), "3.00元");
}

TEST_F(Red2TopPlaneTest, GoldBarReachesTheNewCountInAboutOneAndAHalfSeconds) {
    host.config.red2_HaveGold = true;  // strategy "B" with gold
    CGBase::SetPlayerGold(100);
    auto* bar = Bar<Red2GoldTopPlane>("Prefabs/Red2GoldTopPlane");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Shown(bar->goldText), "100");
    // The second round starts where the first ended: 100 goes to 130, then 130 to 131. A gain of
    // one gets only 1.1 s, since it has to be done sooner than the larger one.
    for (int64_t gain : {30, 1}) {
        SCOPED_TRACE(gain);
        int64_t target = bar->currGold + gain;
        SetGold(target);
        Advance(gain == 1 ? 1.1f : 1.55f);
        EXPECT_EQ(bar->currGold, target);
        EXPECT_EQ(Shown(bar->goldText), std::to_string(target));
        EXPECT_FALSE(bar->isStartRefreshMoneyAnim);
    }
}

TEST_F(Red2TopPlaneTest, ABarOpensOnlyOnceTheLoginHasSucceeded) {
    // SetUp has marked the login as successful, so both flags are taken back before the bar is
    // created.
    manager->isLoginSuccess = manager->isInitModels = false;
    auto* bar = Bar<Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->bg.Get()->activeSelf());
    EXPECT_FALSE(bar->mainBtn.Object()->activeSelf());
    manager->isLoginSuccess = true;
    // The event passes no data, so the flag has to be raised before it for a listener that looks
    // at the manager's state.
    GlobalRedPacketManager::LoginDataEvent.BroadCastEvent();
    EXPECT_TRUE(bar->bg.Get()->activeSelf());
    EXPECT_TRUE(bar->mainBtn.Object()->activeSelf());
    EXPECT_TRUE(bar->isInit);
}

TEST_F(Red2TopPlaneTest, IconsFlyToTheNewestBarThenTheBalanceIsBroadcast) {
    // The order of creation matters here: the bar made last is the one Newest() must return and
    // the icons must aim at.
    auto* older = Bar<Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
    auto* newer = Bar<Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
    ASSERT_TRUE(older && newer);
    ASSERT_EQ(Red2CashTopPlane::Newest(), newer);
    engine::GameObject* start = engine::GameObject::Create("Start");
    RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance();
    ASSERT_NE(flight, nullptr);
    flight->SetRedPacketStartTransform(&start->transform());
    // Declared before the subscription, so it is destroyed after it and the callback never writes
    // into a dead vector.
    std::vector<std::string> order;
    Subscription money = RecordMoneyChanges(order);
    flight->AddMoney([&] { order.push_back("end"); });

    Advance(1.05f);  // every icon has left, none has arrived
    // Icons in flight are children of the start object, so the child count gives their number now
    // and shows each landing later.
    int icons = start->childCount();
    EXPECT_GE(icons, RedPacketRedMoveManager::kMinIcons);
    EXPECT_LE(icons, RedPacketRedMoveManager::kMaxIcons);
    // The first landing pulses the newest bar only.
    while (start->childCount() == icons && engine::Time::time() < 3) Step();
    EXPECT_TRUE(engine::Tweens::IsTweening(&newer->transform()));
    EXPECT_FALSE(engine::Tweens::IsTweening(&older->transform()));
    EXPECT_GT(host.sounds, 0);
    EXPECT_TRUE(order.empty());
    // The end comes 0.1 s per icon plus 1.5 s after the call.
    float end = 0.1f * float(icons) + RedPacketRedMoveManager::kFlightSeconds;
    while (order.empty() && engine::Time::time() < 4) Step();
    // SetUp stepped one frame before AddMoney was called, so that 1/60 s is taken off the clock.
    // Ten icons, for instance, would give 1.0 + 1.5 = 2.5 s.
    EXPECT_NEAR(engine::Time::time() - 1.f / 60, end, 0.05);
    EXPECT_EQ(order, (std::vector<std::string>{"end", "money"}));
    EXPECT_EQ(start->childCount(), 0);
    // Each landing plays one sound through the host, so the sounds must add up to the icons
    // counted at the start.
    EXPECT_EQ(host.sounds, icons);
}

TEST_F(Red2TopPlaneTest, WithoutABarTheEndRunsAtOnceAndTheBalanceIsBroadcastOnce) {
    std::vector<std::string> order;
    Subscription money = RecordMoneyChanges(order);
    RedPacketRedMoveManager::Instance()->AddMoney([&] { order.push_back("end"); });
    // No frame has been stepped since the call, so both entries must have been made before
    // AddMoney returned.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "money"}));
    // Three more seconds would reveal a delayed second end or broadcast.
    Advance(3);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(Red2TopPlaneTest, WithoutAStartPointNothingFliesAndTheEndStillComes) {
    ASSERT_NE(Bar<Red2CashTopPlane>("Prefabs/Red2CashTopPlane"), nullptr);
    std::vector<std::string> order;
    Subscription money = RecordMoneyChanges(order);
    RedPacketRedMoveManager::Instance()->AddMoney([&] { order.push_back("end"); });
    // The bar exists but no start transform was handed over. After 90 frames the end must still be
    // outstanding, and it has to arrive within the next 12.
    Advance(1.5f);
    EXPECT_TRUE(order.empty());
    Advance(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"end", "money"}));
}

TEST_F(Red2TopPlaneTest, TheToastHandsItsCentreToTheIcons) {
    engine::GameObject* root = engine::Layout::Instantiate("Prefabs/RedPacketTipsManager");
    ASSERT_NE(root, nullptr);
    auto* toast = root->GetComponent<RedPacketTipsManager>();
    ASSERT_NE(toast, nullptr);
    // Asked before Instance() is called below, so the move manager must already exist by the time
    // the toast has been built.
    ASSERT_TRUE(RedPacketRedMoveManager::HasInstance());
    EXPECT_EQ(RedPacketRedMoveManager::Instance()->GetStartPos(),
              &toast->redPointCenter.Get()->transform());
}

}  // namespace
}  // namespace red2test
