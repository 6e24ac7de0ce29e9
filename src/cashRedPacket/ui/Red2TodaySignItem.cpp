/*
 * Draws one slot of the hourly sign-in from a template copy and a state. Init stores the data and
 * has to come first, because RefreshSignType returns at once without a template. RefreshSignType
 * resets the look to a default, lets the state override parts of it, and replaces the tap listener
 * so that a tap answers for the current state.
 */
#include "cashRedPacket/ui/Red2TodaySignItem.h"

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;

namespace {
constexpr engine::Color kBlack = engine::Color::Rgba8(0, 0, 0);
constexpr engine::Color kGrey = engine::Color::Rgba8(0x80, 0x80, 0x80);
constexpr engine::Color kOrange = engine::Color::Rgba8(252, 72, 9);
}  // namespace

void Red2TodaySignItem::Reflect(engine::FieldVisitor& v) {
    v.Field("rewardText", rewardText);
    v.Field("timeText", timeText);
    v.Field("mainBtn", mainBtn);
    v.Field("goldIcon", goldIcon);
    v.Field("giftIcon", giftIcon);
    v.Field("lastIcon", lastIcon);
}

void Red2TodaySignItem::Init(const MomentSignTemplate& value, bool last) {
    momentSignTemplate = value;
    isLast = last;
    // The old listener carries the toast of the previous binding; texts and icons keep their old
    // look until RefreshSignType runs.
    if (engine::Button* button = mainBtn.Get()) button->onClick.RemoveAllListeners();
}

void Red2TodaySignItem::RefreshSignType(Red2TodaySignType state) {
    if (!momentSignTemplate) return;
    red2TodaySignType = state;
    const MomentSignTemplate& t = *momentSignTemplate;
    vumo::uiframework::SetText(rewardText, engine::Str("+", t.bonusNum));
    engine::Text* time = timeText.Get();
    if (time) {
        time->text = engine::Str(t.moment, "点领奖");
        time->color = kBlack;
    }
    SetActive(lastIcon, isLast);
    SetActive(giftIcon, isLast);
    SetActive(goldIcon, !isLast);
    engine::Image* gold = goldIcon.Get();
    auto goldAlpha = [gold](float a) {
        if (gold) gold->color.a = a;
    };
    // Slots are redrawn in place, so a slot dimmed to 0.5 earlier would stay dim without this
    // reset.
    goldAlpha(1);
    // Stays null for canGet, which leaves that slot without a tap listener: the claim goes through
    // the plane's own button.
    const char* toast = nullptr;
    switch (state) {
        case Red2TodaySignType::timeIsNotUp:
            toast = "时间未到";
            break;
        case Red2TodaySignType::timeHaveGone:
            if (time) time->text = "已过期";
            goldAlpha(0.5f);
            toast = "已过期";
            break;
        case Red2TodaySignType::canGet:
            if (time) time->color = kOrange;
            break;
        case Red2TodaySignType::haveGet:
            if (time) {
                time->text = "已领取";
                time->color = kGrey;
            }
            goldAlpha(0.5f);
            toast = "已经领取过了";
            break;
    }
    if (engine::Button* button = mainBtn.Get()) {
        button->onClick.RemoveAllListeners();
        if (toast) button->onClick.AddListener([toast] { RedPacketGlobalConfig::ShowTips(toast); });
    }
}

}  // namespace vumo::cashRedPacket
