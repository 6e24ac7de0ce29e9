/*
 * Works out from the local hour and the login record which sign-in slot is open, and claims it on
 * request. Awake collects the slot components and Update calls RefreshList on a timer. RefreshList
 * rebinds the slots when the server's list has changed, gives them their states and remembers the
 * claimable one in canSignTemplate, which the button handler reads. A successful reply updates the
 * login record first and then refreshes, so the redraw sees the claim.
 */
#include "cashRedPacket/ui/Red2TodaySignPlane.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;

namespace {

// Compares by position, so the same templates in another order count as a new list and cause a
// rebind.
bool Same(const std::vector<MomentSignTemplate>& a, const std::vector<MomentSignTemplate>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].moment != b[i].moment || a[i].bonusNum != b[i].bonusNum)
            return false;
    return true;
}

}  // namespace

void Red2TodaySignPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("signList", signList);
    v.Field("getRewardBtn", getRewardBtn);
    v.Field("completeImg", completeImg);
    v.Field("noCompleteImg", noCompleteImg);
}

void Red2TodaySignPlane::Awake() {
    // Under another strategy isPlayer_ stays false, so Update does nothing even if the object is
    // activated again.
    if (CGBase::UserStrategy() != GCRegister::NEW_USER) {
        gameObject().SetActive(false);
        return;
    }
    isPlayer_ = true;
    _red2TodaySignItems.clear();
    if (engine::GameObject* list = signList.Get())
        for (Red2TodaySignItem* item : list->GetComponentsInChildren<Red2TodaySignItem>(true))
            _red2TodaySignItems.emplace_back(item);
    vumo::uiframework::OnClick(getRewardBtn, this, &Red2TodaySignPlane::OnGetRewardBtnClick);
    RefreshList();
}

void Red2TodaySignPlane::Update() {
    if (!isPlayer_) return;
    timeCount += engine::Time::deltaTime();
    if (timeCount <= interval) return;
    timeCount = 0;
    RefreshList();
}

// Surplus slots are hidden and surplus templates stay unbound: with 6 slots and 4 templates, slots
// 0 to 3 show and slot 3 gets the last flag. Init drops the tap listeners, so a state refresh has
// to follow, as it does in RefreshList.
void Red2TodaySignPlane::Bind() {
    const std::vector<MomentSignTemplate>& templates = GCRed2Task::MomentSignTemplates;
    bound_ = templates;
    for (size_t i = 0; i < _red2TodaySignItems.size(); ++i) {
        Red2TodaySignItem* item = _red2TodaySignItems[i].Get();
        if (!item) continue;
        item->gameObject().SetActive(i < templates.size());
        if (i < templates.size()) item->Init(templates[i], i + 1 == templates.size());
    }
    isInit = true;
}

void Red2TodaySignPlane::RefreshList() {
    // Reset before the empty-list return, so that with no templates the button handler finds no
    // slot to claim.
    canGetNum = 0;
    canSignTemplate = {};
    const std::vector<MomentSignTemplate>& templates = GCRed2Task::MomentSignTemplates;
    if (templates.empty()) {
        SetActive(signList, false);
        SetActive(getRewardBtn, false);
        SetActive(completeImg, false);
        SetActive(noCompleteImg, false);
        return;
    }
    // A new list from the server rebinds the slots.
    if (!isInit || !Same(bound_, templates)) Bind();
    SetActive(signList, true);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    auto claimed = [login](int id) { return login && login->isMomentHaveSign(id); };
    const int h = engine::ToLocal(engine::NowMillis()).hour;
    const size_t n = std::min(bound_.size(), _red2TodaySignItems.size());
    for (size_t i = n; i-- > 0;) {
        Red2TodaySignItem* item = _red2TodaySignItems[i].Get();
        if (!item) continue;
        const MomentSignTemplate& t = bound_[i];
        Red2TodaySignType state;
        // A slot ends at the hour of the next one, so this relies on ascending moments. With 8, 12
        // and 18 at hour 13, slot 2 is not up yet, slot 1 is open because 13 < 18, and slot 0 is
        // past: claimed or expired. The last slot has no successor and stays open once reached.
        if (h < t.moment) {
            state = Red2TodaySignType::timeIsNotUp;
        } else if (i + 1 == bound_.size() || h < bound_[i + 1].moment) {
            if (claimed(t.id)) {
                state = Red2TodaySignType::haveGet;
            } else {
                state = Red2TodaySignType::canGet;
                canSignTemplate = engine::Handle<Red2TodaySignItem>(item);
                canGetNum = 1;
            }
        } else {
            state = claimed(t.id) ? Red2TodaySignType::haveGet : Red2TodaySignType::timeHaveGone;
        }
        item->RefreshSignType(state);
    }
    if (canGetNum == 1) {
        SetActive(getRewardBtn, true);
        SetActive(completeImg, false);
        SetActive(noCompleteImg, false);
    } else {
        SetActive(getRewardBtn, false);
        // Compares counts, not ids; without a login record the result is false and the "not
        // complete" image shows.
        bool all = login && login->haveMomentList().size() >= bound_.size();
        SetActive(completeImg, all);
        SetActive(noCompleteImg, !all);
    }
    // Comes last, when canGetNum is final, and asks for a red-point refresh just on a difference,
    // not on every timer tick.
    if (manager && canGetNum != manager->momentCanSignCount) manager->RefreshMomentSignRedPoint();
}

void Red2TodaySignPlane::OnGetRewardBtnClick() {
    Red2TodaySignItem* item = canSignTemplate.Get();
    if (!item || !item->momentSignTemplate || isClaiming) return;
    // Drops further taps until a reply or an error clears the flag; both reach the plane through a
    // handle because it may be gone by then.
    isClaiming = true;
    engine::Handle<Red2TodaySignPlane> self(this);
    std::make_shared<CGRed2GetTaskReward>(3, item->momentSignTemplate->id)
        ->SendMessage(5000)
        .OnReply([self](GCRed2GetTaskReward& reply) { OnReceiveMsg(reply, self); })
        .OnError([self] {
            if (Red2TodaySignPlane* plane = self.Get()) plane->isClaiming = false;
        });
}

// Static with a handle, so a claim that succeeds after the plane is gone is still recorded and its
// reward shown; just the plane's own steps are skipped.
void Red2TodaySignPlane::OnReceiveMsg(GCRed2GetTaskReward& reply,
                                      engine::Handle<Red2TodaySignPlane> plane) {
    // Cleared ahead of the early returns, so a mismatched or refused reply also frees the button.
    if (Red2TodaySignPlane* alive = plane.Get()) alive->isClaiming = false;
    // A reply for another kind of claim is not this one's.
    if (reply.type != 0 && reply.type != 3) {
        engine::Log::Warning(engine::Str("Red2TodaySignPlane: a claim reply of type ", reply.type));
        return;
    }
    // A refused claim changes nothing and shows its tip instead of a reward.
    if (!reply.ApplyClaim()) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->gcNewLogin) manager->gcNewLogin->momentSignList = reply.momentSignList;
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType,
                                                   DoubleRewardType::MomentSign,
                                                   reply.nextMultipleRed, nullptr, false);
    if (manager) manager->RefreshMomentSignRedPoint();
    if (Red2TodaySignPlane* alive = plane.Get()) alive->RefreshList();
}

}  // namespace vumo::cashRedPacket
