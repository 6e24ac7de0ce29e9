/*
 * Fills one ranking row from an entry and its zero-based index; because the list reuses its rows,
 * the medal is switched off as well as on.
 */
#include "game/RankItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiHelpers.h"
#include "game/PlayerHead.h"
#include "net/GCData.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

void RankItem::Reflect(engine::FieldVisitor& v) {
    v.Field("RankSprites", RankSprites);
    v.Field("RankText", RankText);
    v.Field("RankImage", RankImage);
    v.Field("PlayerName", PlayerName);
    v.Field("Level", Level);
    v.Field("PlayerHead", PlayerHead);
}

void RankItem::GetInfo(int index, const GameNet::RankEntity& entry) {
    if (engine::Image* medal = RankImage.Get()) {
        // Index 2 is place 3 and can have a medal, index 3 is place 4 and has none; a shorter
        // sprite set also turns the medal off instead of being read past its end.
        bool top = index >= 0 && index < 3 && index < int(RankSprites.size());
        medal->gameObject().SetActive(top);
        if (top) medal->sprite = RankSprites[size_t(index)];
    }
    ui::SetText(RankText, std::to_string(index + 1));
    ui::SetText(Level, engine::ToText(entry.param));
    if (auto* t = PlayerName.Get()) {
        t->richText = false;  // nicknames are typed by players
        t->text = entry.nickname;
    }
    if (auto* head = PlayerHead.Get()) {
        int picture = 0;
        // A picture number that is no index of the set shows the first picture.
        if (!engine::ParseInt(entry.icon, picture) || !head->SetSprite(picture)) head->SetSprite(0);
    }
}
