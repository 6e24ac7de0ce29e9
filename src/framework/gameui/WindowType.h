#pragma once
// The song game's own windows, managed by UIManager. A window's name and layout come from its
// registration (RegisterWindow<X>(WindowType::X), GameWindow.h).
#include <string_view>

enum class WindowType {
    WheelWindow = 0,
    GameEndWindow = 1,
    GameWinWindow = 2,
    GameFailWindow = 3,
    BuyLivesWindow = 4,
    BuyPropsWindow = 5,
    UpgradeWindow = 6,
    FameWindow = 7,
    ExplainWindow = 8,
    CongratulationsWindow = 9,
    AdBubbleWindow = 10,
    TipsWindow = 11,
    RankWindow = 12,
    PetWindow = 13,
    SongTypeWindow = 14,
    LoadWindow = 15,
    EndWindow = 16,
};

// The name `type` is registered under; the number as text when no window is registered for it.
std::string_view WindowTypeName(WindowType type);
