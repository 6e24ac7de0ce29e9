/*
 * Hides the banner each time the window is shown.
 */
#include "game/LoadWindow.h"

#include "game/GameplayCalls.h"

void LoadWindow::OnShow() {
    GameplayCalls::ShowBanner(false);
}
