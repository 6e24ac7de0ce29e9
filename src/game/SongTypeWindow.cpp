#include "game/SongTypeWindow.h"

#include "framework/ui/UiHelpers.h"
#include "game/GameplayCalls.h"
#include "game/SongTypeItem.h"

namespace ui = vumo::uiframework;

void SongTypeWindow::Reflect(engine::FieldVisitor& v) {
    UIWindowBase::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("Items", Items);
}

void SongTypeWindow::OnInit() {
    ui::OnClick(CloseBtn, [this] { Close(); });
    for (size_t i = 0; i < Items.size(); ++i)
        if (auto* item = Items[i]) item->Init(int(i), [this](int type) { OnTypeChanged(type); });
}

void SongTypeWindow::OnShow() {
    GameplayCalls::ShowBanner(false);
}

void SongTypeWindow::OnHide() {
    GameplayCalls::ShowBanner(true);
}
