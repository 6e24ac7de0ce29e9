/*
 * Draws two separate sign-ins from one login record and sends them to the server. The refresh
 * methods only read that record and derive captions, sprites and row marks from it. A click on a
 * button not yet signed starts a rewarded video, whose close calls SendSign; the reply goes to the
 * request first and then the whole window is redrawn. Callbacks hold engine handles instead of raw
 * pointers, because a video or a reply can outlast the window. Both sign-ins share isSignSending,
 * so one in flight blocks the other.
 */
#include "cashRedPacket/ui/Red4SignWindow.h"

#include <algorithm>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/SignMessages.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using session::Track;
using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

namespace {
// A missing button, or one with no Image on its own object, is skipped, so callers can pass Get()
// unchecked.
void SetButtonSprite(engine::Button* button, const std::string& sprite) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}
}  // namespace

// ---- Red4Sign7ListItem ----

void Red4Sign7ListItem::Reflect(engine::FieldVisitor& v) {
    // A member added to the class reaches the visitor only with a line of its own here.
    v.Field("title", title);
    v.Field("desc", desc);
    v.Field("dayOutline", dayOutline);
    v.Field("icon", icon);
    v.Field("haveSignImg", haveSignImg);
    v.Field("bg", bg);
    v.Field("currDaySprite", currDaySprite);
    v.Field("showRewardImg", showRewardImg);
}

bool Red4Sign7ListItem::Init(int id) {
    const auto& page = GCInitModel::gcInitModel().sevenDaysSignPage;
    // The sign is tested first: cast to size_t, a negative id would turn into a huge index. A row
    // without page data hides itself and is shown again by a later call that finds its data.
    if (id < 0 || size_t(id) >= page.size()) {
        gameObject().SetActive(false);
        return false;
    }
    gameObject().SetActive(true);
    const DSevenDaySignTemplate& row = page[size_t(id)];
    // Ids count from 0 and the titles from 1, so id 0 reads "第1天".
    SetText(title, engine::Str("第", id + 1, "天"));
    SetText(desc, RedPacketUtils::GetMoneySHow(row.bonusNum) + "元");
    // The empty check also protects the clamp below, whose upper bound would be -1, under its
    // lower bound of 0. With three sprites, icon 5 picks sprite 2 and icon -1 picks sprite 0.
    if (engine::Image* image = icon.Get(); image && !showRewardImg.empty()) {
        // Indexes outside the sprites show the nearest end.
        const size_t index = size_t(std::clamp(row.icon, 0, int(showRewardImg.size()) - 1));
        image->sprite = showRewardImg[index];
    }
    GCNewLogin* login = Login();
    // Without a login record the count is 0, so the row shows neither a mark nor a highlight.
    const int signedDays = login ? login->sevenDaySignCount : 0;
    // Ids below the count are signed, so the id equal to the count is the next to sign. With 3
    // days signed and today open, ids 0 to 2 carry the mark and id 3 is highlighted; with a count
    // of 4 and today's flag set, ids 0 to 3 are marked and no row is highlighted.
    const bool today = login && id == signedDays && !login->sevenDaysHadSign;
    SetActive(bg, today);
    SetActive(currDaySprite, today);
    if (engine::Outline* outline = dayOutline.Get())
        outline->effectColor = today ? engine::Color{0.043f, 0.475f, 0.106f, 1}
                                     : engine::Color{0.067f, 0.353f, 0.592f, 1};
    SetActive(haveSignImg, signedDays >= id + 1);
    return true;
}

// Fills the row from the caller's values alone. Highlight, signed mark and visibility stay as they
// were, and `day` is printed as given, without the +1 of the other overload.
void Red4Sign7ListItem::Init(int day, const std::string& sprite, const std::string& text) {
    SetText(title, engine::Str("第", day, "天"));
    if (engine::Image* image = icon.Get()) image->sprite = sprite;
    SetText(desc, text);
}

// Reads the state back from the widget that Init switched, so there is no second flag to keep in
// step; a missing object counts as not highlighted.
bool Red4Sign7ListItem::IsHighlighted() const {
    engine::GameObject* b = bg.Get();
    return b && b->activeSelf();
}

bool Red4Sign7ListItem::IsSigned() const {
    engine::GameObject* mark = haveSignImg.Get();
    return mark && mark->activeSelf();
}

// ---- Red4SignWindow ----

void Red4SignWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("sign1Title", sign1Title);
    v.Field("sign1Desc", sign1Desc);
    v.Field("sign1Btn", sign1Btn);
    v.Field("sign1BtnText", sign1BtnText);
    v.Field("sign2Title", sign2Title);
    v.Field("sign2ListView", sign2ListView);
    v.Field("sign2Btn", sign2Btn);
    v.Field("sign2BtnText", sign2BtnText);
    v.Field("closeBtn", closeBtn);
    v.Field("noSignImg", noSignImg);
    v.Field("haveSignImg", haveSignImg);
}

void Red4SignWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    red4ui::HideNative();
    Track("OpenRed4SignWindow");
    Red4SignWindowCtrl* c = ctrl();
    // Each listener resolves the handle when it fires and does nothing once the window is gone.
    engine::Handle<Red4SignWindow> self(this);
    c->closeBtn->onClick.AddListener([self] {
        if (Red4SignWindow* w = self.Get()) w->CloseWindow();
    });
    c->sign1Btn->onClick.AddListener([self] {
        if (Red4SignWindow* w = self.Get()) w->OnTenDayClick();
    });
    c->sign2Btn->onClick.AddListener([self] {
        if (Red4SignWindow* w = self.Get()) w->OnSevenDayClick();
    });
    // Cleared first so that a repeated load can't list a row twice. A row's position here becomes
    // its day id in Refresh7DaySignPlane, so the order must be kept.
    red4Sign7ListItems.clear();
    if (engine::GameObject* list = c->sign2ListView.Get())
        for (Red4Sign7ListItem* item : list->GetComponentsInChildren<Red4Sign7ListItem>(true))
            red4Sign7ListItems.emplace_back(item);
}

void Red4SignWindow::CloseWindow() {
    // CloseUI picks the window by type, so the identity check keeps a stale instance from closing
    // a newer one.
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4SignWindow>() == this) windows->CloseUI<Red4SignWindow>();
}

void Red4SignWindow::RefreshData() {
    Refresh10DaySignPlane();
    Refresh7DaySignPlane();
}

// The caption follows the record: unsigned gives "签到", signed gives "已签到", and a signed tenth day
// gives "抽奖" while the draw is unused, then "提现" or "已抽奖" depending on DTenSignCanCash.
void Red4SignWindow::Refresh10DaySignPlane() {
    Red4SignWindowCtrl* c = ctrl();
    GCNewLogin* login = Login();
    if (!c || !login) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!login->tenDaysHadSign) {
        SetButtonSprite(c->sign1Btn.Get(), c->noSignImg);
        SetText(c->sign1BtnText, "签到");
    } else {
        SetButtonSprite(c->sign1Btn.Get(), c->haveSignImg);
        SetText(c->sign1BtnText, "已签到");
        if (login->cumulateSignCount == 10) {
            if (login->canUseTenSignTurntable) {
                // Replaces the signed sprite set just above, since the button has something to
                // offer again.
                SetButtonSprite(c->sign1Btn.Get(), c->noSignImg);
                SetText(c->sign1BtnText, "抽奖");
            } else {
                SetText(c->sign1BtnText, manager && manager->DTenSignCanCash ? "提现" : "已抽奖");
            }
        }
    }
    // A count of 3 fills the {0} of the text as "3/10".
    SetText(c->sign1Desc, engine::Format(kTenDesc, login->cumulateSignCount));
}

void Red4SignWindow::Refresh7DaySignPlane() {
    Red4SignWindowCtrl* c = ctrl();
    GCNewLogin* login = Login();
    if (!c || !login) return;
    const bool signedToday = login->sevenDaysHadSign;
    SetButtonSprite(c->sign2Btn.Get(), signedToday ? c->haveSignImg : c->noSignImg);
    SetText(c->sign2BtnText, signedToday ? "已签到" : "签到");
    // Stops at the shorter of the rows found and the seven days; the index is passed on as the
    // page row id.
    for (size_t i = 0; i < red4Sign7ListItems.size() && i < 7; ++i)
        if (Red4Sign7ListItem* item = red4Sign7ListItems[i].Get()) item->Init(int(i));
}

namespace {

// Sends a sign-in after its video; the window's busy mark ends with the reply or the failure.
void SendSign(engine::Handle<Red4SignWindow> window, bool tenDay) {
    // A window closed during the video doesn't stop the sign-in: the request still goes out and
    // only the drawing is dropped.
    Red4SignWindow* w = window.Get();
    if (w) {
        // The click handlers test this flag too, but it is set only here, after the video, so two
        // videos started before that would both arrive at this point.
        if (w->isSignSending) return;
        w->isSignSending = true;
    }
    auto redraw = [window, tenDay] {
        if (Red4SignWindow* open = window.Get())
            tenDay ? open->Refresh10DaySignPlane() : open->Refresh7DaySignPlane();
    };
    if (tenDay)
        CGRed4Sign::SendTenSignMsg(redraw);
    else
        CGRed4Sign::SendSevenSignMsg(redraw);
    // Read after the send call; the local copy keeps this request alive while the handlers are
    // attached, even if the static slot changes.
    std::shared_ptr<CGRed4Sign> sent =
        tenDay ? CGRed4Sign::tenSignMessage : CGRed4Sign::sevenSignMessage;
    if (!sent) return;
    // Shared by reply and error, so a failed sign-in frees the buttons as well.
    auto done = [window] {
        if (Red4SignWindow* open = window.Get()) {
            open->isSignSending = false;
            open->RefreshData();
        }
    };
    // Captured weakly, since a request that stores a handler owning the request itself would never
    // be freed.
    sent->OnReply([weak = std::weak_ptr<CGRed4Sign>(sent), done](GCRed4Sign& reply) {
        if (auto request = weak.lock()) request->ReceiveSignMsg(reply);
        // Runs after ReceiveSignMsg so that the redraw reads the state the reply left behind.
        done();
    });
    sent->OnError(done);
}

}  // namespace

// One button serves several stages: today's sign-in comes first, and the rewards are reached only
// once today is signed and the count is at least 10.
void Red4SignWindow::OnTenDayClick() {
    Track("Red4SignTenDaySignClick");
    GCNewLogin* login = Login();
    if (!login || isSignSending) return;
    engine::Handle<Red4SignWindow> self(this);
    if (!login->tenDaysHadSign) {
        auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
        listener->onCloseListener = [self](const std::string&, double) { SendSign(self, true); };
        RedPacketGlobalConfig::ShowRewardAD("Red4TenDaySignClick", std::move(listener), true);
        return;
    }
    // Signed today but short of ten days, for example 4 of 10: the click has nothing to do.
    if (login->cumulateSignCount < 10) return;
    // Rewards need a bound WeChat account. The click ends at the binding window, so the player has
    // to click again afterwards.
    if (!login->isBindWX()) {
        uiframework::Windows::Open("Red2BindWXWindow");
        return;
    }
    if (login->canUseTenSignTurntable)
        uiframework::Windows::Open("Red2ChanceLotteryWindow", Red2ChanceLotteryParams{.type = 2});
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->DTenSignCanCash) CGWechatCash::SendGetDTenSignCash();
}

void Red4SignWindow::OnSevenDayClick() {
    Track("Red4SignSevenDaySignClick");
    GCNewLogin* login = Login();
    // Unlike the ten-day button, this one has no further stage, so a signed day ends the click
    // here.
    if (!login || login->sevenDaysHadSign || isSignSending) return;
    engine::Handle<Red4SignWindow> self(this);
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    listener->onCloseListener = [self](const std::string&, double) { SendSign(self, false); };
    RedPacketGlobalConfig::ShowRewardAD("Red4SevenDaySignClick", std::move(listener), true);
}

}  // namespace vumo::cashRedPacket
