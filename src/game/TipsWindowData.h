#pragma once
// The record that opens the tips window.
#include <functional>
#include <string>

#include "framework/gameui/UIEventData.h"

enum class TipsType {
    ExamWin = 0,
    ExamFail = 1,
    ExitExam = 2,
    OnlineReward = 3,
    lives = 4,
    RewardPreview = 5,
    NetError = 6,
    NextError = 7,
};

struct TipsWindowData : UIEventData {
    TipsType type = TipsType::ExamWin;
    std::string content;
    std::string expl;            // the title
    std::function<void()> call;  // the next button's action, or none

    TipsWindowData() = default;
    TipsWindowData(TipsType type, std::string content, std::string expl, std::function<void()> call)
        : type(type), content(std::move(content)), expl(std::move(expl)), call(std::move(call)) {}
};
