#pragma once
// The ad and analytics calls the song game makes from its windows and controllers; each does
// nothing while its manager is absent (a test without ads, a scene without the ad manager).
#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace GameplayCalls {

void ShowBanner(bool show);
void Track(const std::string& name, const std::map<std::string, std::string>& params = {});
// A rewarded video (or an interstitial) at `placement`; `completion` runs once when it closes,
// also when a video no source showed is dismissed, so a level end always goes on. False when no
// ad was ready (then `completion` does not run).
bool ShowAd(const std::string& placement, bool rewarded, std::function<void()> completion);
// The native ad inside `area`, and its removal.
void ShowNative(engine::GameObject* area, const std::string& placement);
void HideNative();

}  // namespace GameplayCalls
