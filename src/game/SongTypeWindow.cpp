#include "game/SongTypeWindow.h"

#include "game/SongTypeItem.h"
#include "game/UiBind.h"

void SongTypeWindow::Reflect(engine::FieldVisitor& v) {
    UIWindowBase::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("Items", Items);
}

void SongTypeWindow::OnInit() {
    UiBind::Click(CloseBtn, [this] { Close(); });
    for (size_t i = 0; i < Items.size(); ++i)
        if (auto* item = Items[i].Get<SongTypeItem>())
            item->Init(int(i), [this](int type) { OnTypeChanged(type); });
}

void SongTypeWindow::OnShow() {
    UiBind::Banner(false);
}

void SongTypeWindow::OnHide() {
    UiBind::Banner(true);
}
