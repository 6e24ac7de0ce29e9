/*
 * Turns a base amount into the button's own amount through its index, and reports taps to a
 * callback. Init has to come first, because it stores the index that later amount changes multiply
 * by. Selecting or deselecting also rewrites the amount.
 */
#include "cashRedPacket/ui/Red1GetCashChoseItem.h"

#include <string>

#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

namespace ui = vumo::uiframework;

namespace {
// The multiple of the given amount that each index stands for; 0 for an index without one.
int Multiple(int id) {
    switch (id) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 0;
    }
}
}  // namespace

void Red1GetCashChoseItem::Reflect(engine::FieldVisitor& v) {
    v.Field("numText", numText);
    v.Field("cornBg", cornBg);
    v.Field("cornTipsText", cornTipsText);
    v.Field("choseBg", choseBg);
    v.Field("clickBtn", clickBtn);
    v.Field("id", id);
    v.Field("cashNum", cashNum);
}

void Red1GetCashChoseItem::Init(int index, std::function<void(Red1GetCashChoseItem*)> clickAction) {
    id = index;
    ui::SetActive(cornBg, false);
    // An index outside 0 to 3 yields 0 and leaves cashNum as it was; index 3 yields 500.
    if (int multiple = Multiple(id)) cashNum = 100 * multiple;
    if (id == 0) ui::SetActive(cornBg, true);
    if (engine::Button* button = clickBtn.Get()) {
        // Clearing first keeps a repeated Init from making one tap call back twice.
        button->onClick.RemoveAllListeners();
        // A handle, not `this`, so a tap after the item is gone does nothing.
        engine::Handle<Red1GetCashChoseItem> self(this);
        button->onClick.AddListener([self, clickAction = std::move(clickAction)] {
            if (Red1GetCashChoseItem* item = self.Get(); item && clickAction) clickAction(item);
        });
    }
}

void Red1GetCashChoseItem::SetCashNum(int num) {
    // With id 2, a num of 30 is stored and written as 90.
    if (int multiple = Multiple(id)) cashNum = num * multiple;
    ui::SetText(numText, std::to_string(cashNum) + "元");
}

void Red1GetCashChoseItem::SetChoseState(bool state, int num) {
    ui::SetActive(choseBg, state);
    SetCashNum(num);
}

}  // namespace vumo::cashRedPacket
