/*
 * Sets up the close button and the category items once, then hides the banner while the window is
 * shown and brings it back on hiding.
 */
#include "game/SongTypeWindow.h"

#include "framework/ui/UiHelpers.h"
#include "game/GameplayCalls.h"
#include "game/SongTypeItem.h"

namespace ui = vumo::uiframework;

void SongTypeWindow::OnInit() {
    SongTypeWindowCtrl* c = ctrl();
    ui::OnClick(c->CloseBtn, [this] { UIManager::Hide(*this); });
    // An item's position is its type, so an empty slot is skipped without shifting the later ones.
    for (size_t i = 0; i < c->Items.size(); ++i)
        if (auto* item = c->Items[i]) item->Init(int(i), [this](int type) { OnTypeChanged(type); });
}

void SongTypeWindow::OnShow() {
    GameplayCalls::ShowBanner(false);
}

void SongTypeWindow::OnHide() {
    GameplayCalls::ShowBanner(true);
}
