#pragma once
// The song game's own windows, managed by UIManager; each layout is named after its type. Each
// window is listed once here, with its number; the enum and the names come from the list.
#include <string_view>

// clang-format off
#define SONGQUIZ_GAME_WINDOWS(X) \
    X(WheelWindow, 0) \
    X(GameEndWindow, 1) \
    X(GameWinWindow, 2) \
    X(GameFailWindow, 3) \
    X(BuyLivesWindow, 4) \
    X(BuyPropsWindow, 5) \
    X(UpgradeWindow, 6) \
    X(FameWindow, 7) \
    X(ExplainWindow, 8) \
    X(CongratulationsWindow, 9) \
    X(AdBubbleWindow, 10) \
    X(TipsWindow, 11) \
    X(RankWindow, 12) \
    X(PetWindow, 13) \
    X(SongTypeWindow, 14) \
    X(LoadWindow, 15) \
    X(EndWindow, 16)
// clang-format on

enum class WindowType {
#define SONGQUIZ_WINDOW_VALUE(name, value) name = value,
    SONGQUIZ_GAME_WINDOWS(SONGQUIZ_WINDOW_VALUE)
#undef SONGQUIZ_WINDOW_VALUE
};

// "TipsWindow" for WindowType::TipsWindow; the number as text for values outside the list.
std::string_view WindowTypeName(WindowType type);
