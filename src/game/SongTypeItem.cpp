#include "game/SongTypeItem.h"

#include "engine/ui/Image.h"
#include "game/GameplayConstants.h"
#include "game/UiBind.h"

void SongTypeItem::Reflect(engine::FieldVisitor& v) {
    v.Field("click", click);
    v.Field("SongTypeText", SongTypeText);
    v.Field("Sprites", Sprites);
    v.Field("songType", songType);
}

void SongTypeItem::Init(int type, std::function<void(int)> callback) {
    songType = type;
    call = std::move(callback);
    UiBind::SetText(SongTypeText,
                    GameBrisko::Game::Common::GameplayConstants::GetSongTypeName(type));
    if (bound_) return;
    bound_ = true;
    auto* button = click.Get<engine::Button>();
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void SongTypeItem::OnClick() {
    if (Sprites.size() > 1)
        if (auto* image = click.Get() ? click.Get<engine::Image>() : GetComponent<engine::Image>())
            image->sprite = Sprites[1];
    if (call) call(songType);
}
