#include "framework/LoadWindow.h"

#include "framework/GameplayConstants.h"

void LoadWindow::OnShow() {
    if (auto& banner = GameBrisko::Game::Common::GameplayConstants::Hooks().showBanner)
        banner(false);
}
