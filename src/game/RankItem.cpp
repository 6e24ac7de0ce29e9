#include "game/RankItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PlayerHead.h"
#include "net/GCData.h"

void RankItem::Reflect(engine::FieldVisitor& v) {
    v.Field("RankSprites", RankSprites);
    v.Field("RankText", RankText);
    v.Field("RankImage", RankImage);
    v.Field("PlayerName", PlayerName);
    v.Field("Level", Level);
    v.Field("PlayerHead", PlayerHead);
}

void RankItem::GetInfo(int index, const GameNet::RankEntity& entry) {
    if (engine::GameObject* medal = RankImage.Get()) {
        bool top = index >= 0 && index < 3 && index < int(RankSprites.size());
        medal->SetActive(top);
        if (auto* image = medal->GetComponent<engine::Image>(); image && top)
            image->sprite = RankSprites[size_t(index)];
    }
    if (auto* t = RankText.Get<engine::Text>()) t->text = std::to_string(index + 1);
    if (auto* t = Level.Get<engine::Text>()) t->text = engine::ToText(entry.param);
    if (auto* t = PlayerName.Get<engine::Text>()) {
        t->richText = false;  // nicknames are typed by players
        t->text = entry.nickname;
    }
    if (auto* head = PlayerHead.Get<::PlayerHead>()) {
        int picture = 0;
        // A picture number that is no index of the set shows the first picture.
        if (!engine::ParseInt(entry.icon, picture) || !head->SetSprite(picture)) head->SetSprite(0);
    }
}
