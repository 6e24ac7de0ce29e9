/*
 * Shows one category's name and, when pressed, switches to the selected picture and reports its
 * type to the callback given to Init.
 */
#include "game/SongTypeItem.h"

#include "engine/ui/Image.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"

namespace ui = vumo::uiframework;

void SongTypeItem::Reflect(engine::FieldVisitor& v) {
    v.Field("click", click);
    v.Field("SongTypeText", SongTypeText);
    v.Field("Sprites", Sprites);
    v.Field("songType", songType);
}

void SongTypeItem::Init(int type, std::function<void(int)> callback) {
    songType = type;
    call = std::move(callback);
    ui::SetText(SongTypeText, GameBrisko::Game::Common::GameplayConstants::GetSongTypeName(type));
    // A repeated Init still updates the type, name and callback, but a second listener would
    // report each press twice.
    if (bound_) return;
    bound_ = true;
    ui::OnClick(click ? click.Get() : GetComponent<engine::Button>(), [this] { OnClick(); });
}

void SongTypeItem::OnClick() {
    // Without a second sprite the picture stays as it is, and the choice is still reported.
    if (Sprites.size() > 1)
        if (auto* image =
                (click ? click->gameObject() : gameObject()).GetComponent<engine::Image>())
            image->sprite = Sprites[1];
    if (call) call(songType);
}
