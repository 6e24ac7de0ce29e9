/*
 * Fills one row of a title list by comparing the row's id with the player's grade. GetInfo chooses
 * the colour, the unlock text and a sprite index, and Show writes them to the labels and images
 * that are set. The same index serves both sprite lists.
 */
#include "game/effects/FameItem.h"

#include "engine/core/Format.h"
#include "engine/render/TextLayout.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

void FameItem::Reflect(engine::FieldVisitor& v) {
    v.Field("fame", fame);
    v.Field("fameUnlockLevelId", fameUnlockLevelId);
    v.Field("state", state);
    v.Field("sign", sign);
    v.Field("stateSprites", stateSprites);
    v.Field("signSprites", signSprites);
}

void FameItem::GetInfo(int gradeId, const FameObject& row) {
    // The title goes into a rich-text label: its own markup is shown, not obeyed.
    const std::string title = engine::TextLayout::EscapeMarkup(row.fame);
    auto colored = [](const char* color, const std::string& text) {
        return engine::Str("<color=", color, ">", text, "</color>");
    };
    auto unlock = [&](const char* color) {
        // A level id of 0 leaves the unlock label empty.
        return row.levelId == 0 ? std::string()
                                : colored(color, engine::Str("完成第", row.levelId, "关"));
    };
    // Tested first, so at the last grade every row, the player's own included, takes this look.
    // Below it, with grade 3, row 2 gets sprite 0, row 3 sprite 1 and row 4 sprite 2.
    if (gradeId == GameplayConstants::FamesNum)
        Show(colored("#DCA34E", title), {}, 0);
    else if (row.id == gradeId)
        Show(colored("#945E0E", title), unlock("#945E0E"), 1);
    else if (row.id > gradeId)
        Show(colored("#979797", title), unlock("#979797"), 2);
    else
        Show(colored("#139FD1", title), {}, 0);
}

void FameItem::Show(const std::string& title, const std::string& unlockText, size_t sprite) {
    if (engine::Text* text = fame.Get()) text->text = title;
    if (engine::Text* text = fameUnlockLevelId.Get()) text->text = unlockText;
    // An index past the end of a list leaves that image's sprite unchanged.
    if (engine::Image* image = state.Get(); image && sprite < stateSprites.size())
        image->sprite = stateSprites[sprite];
    if (engine::Image* image = sign.Get(); image && sprite < signSprites.size())
        image->sprite = signSprites[sprite];
}
