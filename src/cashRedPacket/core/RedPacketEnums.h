#pragma once
// Small enumerations shared by the red-packet module and its windows.

namespace vumo::cashRedPacket {

// Which reward a reward window shows and a double-reward request doubles.
enum class DoubleRewardType {
    None = 0,
    Sign = 1,
    GamePass = 2,
    RedRain = 3,
    BubbleRed = 4,
    AD = 5,
    EveryDayTask = 6,
    Achieve = 7,
    MomentSign = 8,
    CountDownRed = 9,
    BubbleBox = 10,
    TimeCount = 11,
};

enum class GuideType { SignGuide = 0, Red3CountDown = 1 };

enum class Red2BubbleType { redPacket = 1, Box = 2 };

}  // namespace vumo::cashRedPacket
