/*
 * Plain records that carry a window's input; each window has its own type, even when there is
 * nothing to pass.
 */
#pragma once
// Records handed to the song-mode windows when they are shown.
#include <functional>
#include <string>

#include "framework/gameui/UIEventData.h"

struct GameWinWindowData : UIEventData {
    std::string songName;
    int levelId = 0;
};

struct GameEndWindowData : UIEventData {};

struct ExplainWindowData : UIEventData {
    int idiomId = 0;
    explicit ExplainWindowData(int idiomId = 0) : idiomId(idiomId) {}
};

// Without an argument confirm is empty, and calling an empty std::function throws, so test it
// first.
struct CongratulationsWindowData : UIEventData {
    std::function<void()> confirm;
    explicit CongratulationsWindowData(std::function<void()> confirm = {})
        : confirm(std::move(confirm)) {}
};
