#pragma once
// The song game's own windows, managed by UIManager; each layout is named after its type.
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

// "TipsWindow" for WindowType::TipsWindow; the number as text for values outside the list.
std::string_view WindowTypeName(WindowType type);
