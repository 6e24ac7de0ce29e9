#include "game/LoadWindow.h"

#include "game/GameplayConstants.h"

void LoadWindow::OnShow() {
    if (auto& banner = GameBrisko::Game::Common::GameplayConstants::Hooks().showBanner)
        banner(false);
}
