#pragma once
// The game's one way to ask for a rewarded video or an interstitial: checks readiness, runs the
// caller's action when the ad closes, and tells the player in a toast why no video came.
#include <functional>
#include <string>

#include "framework/runtime/SingletonBehaviour.h"

class PuzzleADManager : public SingletonBehaviour<PuzzleADManager> {
public:
    int failedShowCount = 0;  // requests in a row that found no video

    // True when a video is being shown; the action runs when it closes.
    bool ShowRewardVideo(const std::string& position, std::function<void()> callback,
                         bool needTips);
    bool ShowRewardVideo(const std::string& position, std::function<void(double)> priceCallback,
                         bool needTips);
    bool ShowRewardVideoBase(const std::string& position, std::function<void()> callback,
                             std::function<void(double)> priceCallback, bool needTips);
    bool ShowInterstitialVideo(const std::string& position, std::function<void()> callback);
};
