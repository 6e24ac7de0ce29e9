#include "cashRedPacket/core/RedPacketUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "cashRedPacket/core/CGBase.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenService.h"
#include "framework/ui/GameUIManager.h"
#include "support/WindowStandIns.h"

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

TEST(RedPacketUtilsTest, BackTopWindowWhenNothingLiesAboveTheStrategysAutoWindow) {
    engine::Engine e({.manualClock = true});
    namespace fs = std::filesystem;
    fs::path overlay = fs::temp_directory_path() / ("rp-utils-" + std::to_string(::getpid()));
    engine::InstallResources({.overlayDir = overlay.string()});
    standin::Add<"Red2AutoWindow">(overlay);
    standin::Add<"Red3AutoWindow">(overlay);
    standin::Add<"Red4AutoWindow">(overlay);
    standin::Add<"CoverWindow">(overlay, 40);
    using vumo::cashRedPacket::CGBase;
    auto* windows = vumo::uiframework::GameUIManager::GetInstance();
    for (const char* name : {"Red2AutoWindow", "Red3AutoWindow", "Red4AutoWindow"})
        ASSERT_TRUE(windows->OpenUI(name)) << name;

    for (bool covered : {false, true}) {
        if (covered) {
            ASSERT_TRUE(windows->OpenUI("CoverWindow"));
        }
        for (const char* s : {"B", "C", "D"}) {
            CGBase::SetUserStrategy(s);
            EXPECT_EQ(RedPacketUtils::IsBackTopWindow(), !covered) << s;
        }
        CGBase::SetUserStrategy("A");
        EXPECT_FALSE(RedPacketUtils::IsBackTopWindow());
    }
    // An auto window that is not open has nothing above it.
    CGBase::SetUserStrategy("B");
    windows->CloseUI("Red2AutoWindow");
    EXPECT_TRUE(RedPacketUtils::IsBackTopWindow());

    engine::PlayerPrefs::DeleteAll();
    engine::InstallResources({});
    fs::remove_all(overlay);
}
