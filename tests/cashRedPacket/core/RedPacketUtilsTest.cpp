#include "cashRedPacket/core/RedPacketUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenService.h"

using vumo::cashRedPacket::RedPacketUtils;

TEST(RedPacketUtilsTest, MoneyTexts) {
    struct Case {
        double money;
        const char *show, *show2;
    };
    const Case cases[] = {
        {3, "3", "3.0"},       {2.5, "2.5", "2.5"},    {2.55, "2.55", "2.55"},
        {1.1, "1.10", "1.10"},  // 1.1 × 100 is not exactly 110 in double precision
        {5, "5", "5.0"},       {12, "12", "12"},       {10, "10", "10.0"},
        {0, "0", "0.0"},       {0.35, "0.35", "0.35"}, {88.8, "88.8", "88.8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedPacketUtils::GetMoneySHow(c.money), c.show) << c.money;
        EXPECT_EQ(RedPacketUtils::GetMoneySHow2(c.money), c.show2) << c.money;
    }
}

TEST(RedPacketUtilsTest, ShakeRunsAboutOnePointSevenSecondsAndEndsUpright) {
    engine::Engine e({.manualClock = true});
    engine::InstallTweens(e);
    auto* icon = engine::GameObject::Create("Icon");
    auto shake = RedPacketUtils::AddShakeAnim(icon->transform(), 1);
    float minAngle = 0, maxAngle = 0;
    for (int i = 0; i < 10; ++i) {  // the first rocking tenth of a second
        e.Step(0.01f);
        minAngle = std::min(minAngle, icon->transform().localEulerZ);
    }
    EXPECT_NEAR(minAngle, -7.5f, 0.01f);
    for (int i = 0; i < 10; ++i) {
        e.Step(0.01f);
        maxAngle = std::max(maxAngle, icon->transform().localEulerZ);
    }
    EXPECT_NEAR(maxAngle, 7.5f, 0.01f);
    e.Run(140, 0.01f);  // 1.6 s in
    EXPECT_TRUE(shake.IsActive());
    e.Run(15, 0.01f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FLOAT_EQ(icon->transform().localEulerZ, 0);
}

TEST(RedPacketUtilsTest, BackTopWindowOnlyForStrategiesBToD) {
    EXPECT_FALSE(RedPacketUtils::IsBackTopWindow());  // nothing reported yet
    std::string strategy;
    int above = 0;
    RedPacketUtils::SetTopWindowSource([&] { return strategy; },
                                       [&](std::string_view) { return above; });
    for (const char* s : {"B", "C", "D"}) {
        strategy = s;
        above = 0;
        EXPECT_TRUE(RedPacketUtils::IsBackTopWindow()) << s;
        above = 1;
        EXPECT_FALSE(RedPacketUtils::IsBackTopWindow()) << s;
    }
    strategy = std::string("A");
    above = 0;
    EXPECT_FALSE(RedPacketUtils::IsBackTopWindow());
    RedPacketUtils::SetTopWindowSource(nullptr, nullptr);
}
