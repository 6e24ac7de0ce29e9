#pragma once
// Small pieces the strategy-"D" windows share: the banner and native ad around a pop-up, the
// reward texts, the closing flight, and the rewarded videos that go to the ad manager directly
// (the welfare window's), with a stand-in for tests that run without an ad manager.
#include <functional>
#include <memory>
#include <string>

#include "ads/AdShowListener.h"

namespace vumo::cashRedPacket::red4ui {

// Hides the banner (true when it was shown) and a showing native ad.
bool HideBannerAndNative();
void HideNative();
void ShowBanner();
// An interstitial can be shown now (true without an ad manager: the host decides).
bool InterstitialReady();
// "+0.50元", or "+30金币" for bonus type 1.
std::string RewardText(double amount, int bonusType);
// Flies the reward's icons to the newest cash bar, or the gold bar for bonus type 1; nothing
// for an amount of 0.
void FlyReward(double amount, int bonusType);

// Rewarded videos through the ad manager: whether one is ready, and showing one (false when
// none started). The hooks replace the ad manager when set.
bool RewardVideoReady();
bool ShowRewardVideo(const std::string& position, VumoGames::ad::AdShowListenerPtr listener);
inline std::function<bool()> rewardReadyHook;
inline std::function<bool(const std::string&, VumoGames::ad::AdShowListenerPtr)> rewardShowHook;

}  // namespace vumo::cashRedPacket::red4ui
