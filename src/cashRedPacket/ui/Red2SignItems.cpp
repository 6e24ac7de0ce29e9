/*
 * Fills the widgets for a sign-in day: one switches between texts and a signed mark, the other
 * looks up its amount in the loaded sign page.
 */
#include "cashRedPacket/ui/Red2SignItems.h"

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Format.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red2SignTipItem::Reflect(engine::FieldVisitor& v) {
    v.Field("day", day);
    v.Field("num", num);
    v.Field("bg", bg);
    v.Field("rightIcon", rightIcon);
}

void Red2SignTipItem::Init(int dayNumber, const std::string& desc, bool isHaveSign) {
    SetText(day, engine::Str(dayNumber, "天"));
    SetText(num, desc);
    // The texts and the signed mark exclude each other, so a signed day shows neither its number
    // nor its desc.
    SetActive(num, !isHaveSign);
    SetActive(day, !isHaveSign);
    SetActive(bg, isHaveSign);
    SetActive(rightIcon, isHaveSign);
}

void Red2SignListItem::Reflect(engine::FieldVisitor& v) {
    v.Field("dayText", dayText);
    v.Field("haveSignPlane", haveSignPlane);
    v.Field("noSignPlane", noSignPlane);
    v.Field("moneyNum", moneyNum);
}

void Red2SignListItem::SetData(int dayNumber, bool isSign) {
    SetText(dayText, engine::Str("第 ", dayNumber, " 天"));
    // The page is fetched only after loading has succeeded; until then the amount stays blank.
    // Days count from 1 and entries from 0, so day 3 reads entry 2, and day 0 is rejected before
    // the subtraction.
    const std::vector<NewSignTemplate>* page =
        GCInitModel::isLoadSuccess() ? &GCInitModel::gcInitModel().newSignPage : nullptr;
    // A page shorter than the week shows no amount for the days it lacks.
    if (page && dayNumber >= 1 && size_t(dayNumber) <= page->size())
        SetText(moneyNum, engine::Str((*page)[size_t(dayNumber - 1)].rewardNum, "元"));
    else
        SetText(moneyNum, "");
    SetActive(haveSignPlane, isSign);
    SetActive(noSignPlane, !isSign);
}

}  // namespace vumo::cashRedPacket
