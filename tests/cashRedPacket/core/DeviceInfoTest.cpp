/*
 * Checks which token identifies the player, the parameters sent with requests, and the byte layout
 * of the buffer. The device tests feed their input through the saved preferences and the engine's
 * manual clock, then read it back from DeviceInfo. The buffer test stands alone.
 */
#include "cashRedPacket/core/DeviceInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "cashRedPacket/core/Red2ByteBuffer.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/LogCapture.h"

using vumo::cashRedPacket::DeviceInfo;

namespace {

// The preferences are shared by the whole process, so a token left by one test would change the
// "FirstIn" answer of another.
struct DeviceInfoTest : ::testing::Test {
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

}  // namespace

TEST_F(DeviceInfoTest, PlayerTokenPrefersTheNormalThenTheVisitorToken) {
    EXPECT_EQ(DeviceInfo::GetPlayerToken(), "FirstIn");
    engine::PlayerPrefs::SetString("VisitorToken", "visitor-secret");
    EXPECT_EQ(DeviceInfo::GetPlayerToken(), "visitor-secret");
    engine::PlayerPrefs::SetString("NormalToken", "normal-secret");
    EXPECT_EQ(DeviceInfo::GetPlayerToken(), "normal-secret");
}

TEST_F(DeviceInfoTest, BaseParametersDescribeTheDeviceWithoutLoggingTheToken) {
    engine::Engine e({.manualClock = true});
    // Five steps of 0.5 s put the manual clock at 2.5, the timestamp expected below.
    for (int i = 0; i < 5; ++i) e.Step(0.5f);
    engine::PlayerPrefs::SetString("NormalToken", "normal-secret");
    LogCapture log;
    DeviceInfo& info = DeviceInfo::Instance();
    auto p = info.GetBaseParameters();
    EXPECT_EQ(p.size(), 8u);
    EXPECT_EQ(p["PlayerToken"], "normal-secret");
    EXPECT_EQ(std::stod(p["timestamp"]), 2.5);
    EXPECT_EQ(p["Device"], "android");
    EXPECT_EQ(p["DeviceType"], info.DeviceType);
    EXPECT_EQ(p["DeviceVersion"], info.DeviceVersion);
    EXPECT_EQ(p["DeviceUDID"], info.DeviceUDID);
    EXPECT_EQ(p["DeviceIdfa"], info.DeviceIdfa);
    EXPECT_EQ(p["Appversion"], info.AppVersion);
    EXPECT_FALSE(log.Contains("normal-secret"));
}

TEST(Red2ByteBufferTest, IsTheFrameworkBuffer) {
    vumo::cashRedPacket::Red2ByteBuffer buffer(4);
    const uint8_t bytes[] = {'r', 'e', 'd', '2'};
    // Only three of the four bytes go in. The short follows high byte first, as 0 and 7, which
    // makes five bytes in a buffer created with 4, so it has to grow. The expected string needs
    // its explicit length because of the zero byte inside it.
    buffer.Put(bytes, 3);
    buffer.PutShort(7);
    EXPECT_EQ(buffer.ToString(), std::string("red\0\x07", 5));
}
