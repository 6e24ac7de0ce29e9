#pragma once
// The banner and analytics calls of the game-wide hooks, skipped while no host installed them.
#include <map>
#include <string>

#include "game/GameplayConstants.h"

namespace GameplayCalls {

inline void ShowBanner(bool show) {
    if (auto& hook = GameBrisko::Game::Common::GameplayConstants::Hooks().showBanner) hook(show);
}

inline void Track(const std::string& name, const std::map<std::string, std::string>& params = {}) {
    if (auto& hook = GameBrisko::Game::Common::GameplayConstants::Hooks().trackEvent)
        hook(name, params);
}

}  // namespace GameplayCalls
