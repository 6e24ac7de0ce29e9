/*
 * Binds one lottery cell to an entry of the prize tables and switches its highlight. Init chooses
 * the table by type and the entry by id, keeps a copy and writes the texts; its result tells the
 * caller whether the cell has a prize.
 */
#include "cashRedPacket/ui/Red2ChanceLotteryItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"

namespace vumo::cashRedPacket {

void Red2ChanceLotteryItem::Reflect(engine::FieldVisitor& v) {
    v.Field("choseImg", choseImg);
    v.Field("moneyNum", moneyNum);
    v.Field("titleText", titleText);
}

bool Red2ChanceLotteryItem::Init(int id, int type) {
    // Both templates are cleared first, so a cell bound again never keeps an entry from the other
    // table, and a failed call leaves neither.
    _cashDrawTemplate.reset();
    dTurntableTemplate.reset();
    if (!GCInitModel::isLoadSuccess() || id < 0) return false;
    GCInitModel& tables = GCInitModel::gcInitModel();
    std::string desc;
    int bonusType = 0;
    if (type == 1 && size_t(id) < tables.cashDrawPage.size()) {
        _cashDrawTemplate = tables.cashDrawPage[size_t(id)];
        desc = _cashDrawTemplate->desc;
        bonusType = _cashDrawTemplate->bonusType;
    } else if (type == 2 && size_t(id) < tables.dTurntableTemplate.size()) {
        dTurntableTemplate = tables.dTurntableTemplate[size_t(id)];
        desc = dTurntableTemplate->desc;
        bonusType = dTurntableTemplate->bonusType;
    } else {
        return false;
    }
    // Escaped so that markup characters in the table's text show as written; the title below
    // carries its own color tag.
    if (engine::Text* text = moneyNum.Get()) text->text = engine::TextLayout::EscapeMarkup(desc);
    if (engine::Text* title = titleText.Get())
        title->text = bonusType == 2 ? "提现" : "<color=#FF0000>红包</color>";
    return true;
}

void Red2ChanceLotteryItem::SetChose(bool lit) {
    // The ring sets every cell on each frame of a spin, so a cell already in the wanted state is
    // left alone.
    if (engine::GameObject* highlight = choseImg.Get(); highlight && highlight->activeSelf() != lit)
        highlight->SetActive(lit);
}

}  // namespace vumo::cashRedPacket
