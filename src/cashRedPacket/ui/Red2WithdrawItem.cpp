/*
 * Draws one withdrawal tier and relays its clicks. Init copies the tier's template out of the
 * page, sets the amount, remaining count and corner label by user strategy, and hooks up the click
 * action; Refresh then tints the chosen background from isBeChose. Init also empties cashTips,
 * which the window fills later and reads again before it sends a withdrawal.
 */
#include "cashRedPacket/ui/Red2WithdrawItem.h"

#include <algorithm>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetInteractable;
using vumo::uiframework::SetText;

namespace {
constexpr engine::Color kRed = engine::Color::Rgba8(0xE5, 0x39, 0x35);
constexpr engine::Color kGrey = engine::Color::Rgba8(0x9E, 0x9E, 0x9E);
}  // namespace

void Red2WithdrawItem::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("tips", tips);
    v.Field("moneyNum", moneyNum);
    v.Field("bg", bg);
    v.Field("choseBg", choseBg);
    v.Field("cornBg", cornBg);
    v.Field("clickBtn", clickBtn);
    v.Field("guideHand", guideHand);
    v.Field("remainCount", remainCount);
}

bool Red2WithdrawItem::isShowRemainCount() const {
    // A D_USER tier with 2 withdrawals left shows the count; with 1 or 0 left it is hidden.
    return CGBase::UserStrategy() == GCRegister::D_USER && newCash1Template.GetSurplusCount() > 1;
}

std::string Red2WithdrawItem::AmountDesc() const {
    const engine::Text* text = moneyNum.Get();
    return text ? text->text : std::string();
}

void Red2WithdrawItem::SetCorner(bool shown, bool open) {
    SetActive(tips, shown);
    SetActive(cornBg, shown);
    if (engine::Image* corner = cornBg.Get()) corner->color = open ? kRed : kGrey;
}

void Red2WithdrawItem::Init(int index, int, std::function<void(Red2WithdrawItem*)> clickAction) {
    std::vector<NewCash1Template>& page = GCInitModel::gcInitModel().GetCashPage();
    // An index outside the page leaves the item as it was, with its earlier texts and listener.
    if (index < 0 || size_t(index) >= page.size()) return;
    id = index;
    // This is a copy, so later changes to the page reach the item only through another Init.
    newCash1Template = page[size_t(index)];
    cashTips.clear();
    const NewCash1Template& tier = newCash1Template;
    SetText(moneyNum, RedPacketUtils::GetMoneySHow2(tier.cashAmount) + "元");

    bool showRemain = isShowRemainCount();
    if (engine::Text* remain = remainCount.Get()) {
        remain->text = engine::Format("剩余{0}次", tier.GetSurplusCount());
        // The text's parent is switched, so whatever else sits under it appears and disappears
        // with the number.
        if (engine::GameObject* parent = remain->gameObject().parent())
            parent->SetActive(showRemain);
    }

    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    isShowGuide = index == 0 && manager &&
                  std::ranges::find(manager->canCashList, 0) != manager->canCashList.end();
    SetActive(guideHand, isShowGuide);

    std::string strategy = CGBase::UserStrategy();
    bool withdrawn = login && login->checkCashIdList(tier.GetId());
    // D_USER is left out because its tiers can be withdrawn several times and are judged by the
    // surplus count further down.
    if (withdrawn && strategy != GCRegister::D_USER) {
        SetInteractable(clickBtn, false);
        SetText(tips, "已提现");
        SetCorner(true, false);
        Refresh();
        return;
    }
    // The same button is filled again on each list refresh, so a disabled state from an earlier
    // Init has to be undone.
    SetInteractable(clickBtn, true);
    SetCorner(false, true);
    if (strategy == GCRegister::NEW_USER) {
        bool typeOne = tier.cashType == 1;
        if (typeOne) SetText(tips, tier.GetTips());
        SetCorner(typeOne, true);
    } else if (strategy == GCRegister::C_USER) {
        // Tier 0 is open at once; tier 3 opens when id 2 is in the cash id list.
        bool open = tier.GetId() == 0 || (login && login->checkCashIdList(tier.GetId() - 1));
        if (open) SetText(tips, tier.GetTips());
        SetCorner(open, true);
    } else if (strategy == GCRegister::D_USER) {
        // Surplus 0 closes the tier and 1 shows the template's tips if there are any. From 2
        // upwards the corner stays hidden and the remaining count is shown instead.
        int surplus = tier.GetSurplusCount();
        if (surplus == 0) {
            SetInteractable(clickBtn, false);
            SetText(tips, "已提现");
            SetCorner(true, false);
        } else if (surplus == 1) {
            std::string text = tier.GetTips();
            SetText(tips, text);
            SetCorner(!text.empty(), true);
        }
    }

    if (engine::Button* button = clickBtn.Get()) {
        // Without this removal each further Init would add another listener, and one tap would run
        // the action several times. An id of 0 means none was added yet.
        if (clickListener_) button->onClick.RemoveListener(clickListener_);
        engine::Handle<Red2WithdrawItem> self(this);
        clickListener_ = button->onClick.AddListener([self, action = std::move(clickAction)] {
            Red2WithdrawItem* item = self.Get();
            if (!item) return;
            if (item->isShowGuide) SetActive(item->guideHand, false);
            if (action) action(item);
        });
    }
    Refresh();
}

void Red2WithdrawItem::Refresh() {
    if (engine::Image* chosen = choseBg.Get())
        chosen->color = isBeChose ? kRed : engine::Color::White();
}

void Red2WithdrawItem::SetChoseState(bool chosen) {
    isBeChose = chosen;
    Refresh();
}

void Red2WithdrawItem::ExecuteClickAction() {
    if (engine::Button* button = clickBtn.Get()) button->onClick.Invoke();
}

}  // namespace vumo::cashRedPacket
