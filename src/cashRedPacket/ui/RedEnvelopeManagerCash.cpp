// The withdrawal side of the strategy-"A" envelope: the amount plane, the not-enough notice,
// the form and its success panel, and the last withdrawal's record. Typed account, phone and
// name go to the server only: they are not logged or stored, and show escaped.
#include <cmath>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red1GetCashChoseItem.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "cashRedPacket/ui/RedEnvelopeTexts.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

namespace ui = vumo::uiframework;

namespace {

// Seconds after which a withdrawal without any answer no longer holds the submit button.
constexpr double kSubmitTimeout = 6;

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), which gives one per character:
// "张三" is 6 bytes but counts as 2.
size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The first `n` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, size_t n) {
    // The loop stops at the lead byte of character n + 1, so a multi-byte character is never cut
    // in half. A text with n characters or fewer comes back whole.
    size_t count = 0, i = 0;
    for (; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (count == n) break;
            ++count;
        }
    }
    return std::string(utf8.substr(0, i));
}

// The two parts are joined without a separator: uuid "1a2b3c4d5e" and player id 42 give
// "1a2b3c4d42". The success panel and the record both build their number here, so the same uuid
// shows the same number in both.
std::string CashIdOf(std::string_view uuid) {
    return FirstCharacters(uuid, 8) + std::to_string(CGBase::UserId());
}

// A field the layout lacks reads as empty text, so it meets the same "please enter" checks as a
// blank one.
std::string InputText(const engine::Ref<engine::InputField>& field) {
    return field ? field->text : std::string();
}

}  // namespace

// The mask goes on before either route. On the amount plane's route, CloseGetCashChosePlane takes
// it off again.
void RedEnvelopeManager::GetCashHandler() {
    ChangeMaskState(true);
    if (newGetCashChosePlane) {
        RefreshGetCashChosePlane();
        ObjShowAnim(newGetCashChosePlane.Get());
        return;
    }
    ShowBalancePanel();
}

// Borrows the opened-packet panel to show the balance: the single packet's amount is hidden and
// allRedNum carries the stored balance. The title changes made here are put back by
// ReceiveCashTrigger, so a new change to this panel needs its counterpart there.
void RedEnvelopeManager::ShowBalancePanel() {
    ObjShowAnim(haveOpen.Get());
    ui::SetActive(currRedNum, false);
    const std::string balance = engine::ToText(GetPlayerMoney());
    if (!isAbroad) {
        ui::SetText(haveOpenTitle, "红包余额");
        ui::SetActive(haveOpenGetCashTitle, false);
        ui::SetText(allRedNum, "<color=#A05614><size=120>" + balance + "</size></color>");
    } else {
        ui::SetText(allRedNum,
                    RedEnvelopeTexts::Get("yue", "<color=#F2740E>" + balance + "</color>"));
    }
    // The balance sits at a different height in each variant, so the position is set on every
    // showing.
    if (allRedNum)
        allRedNum->transform().SetLocalPosition(isAbroad ? engine::Vec3{0, 96, 0}
                                                         : engine::Vec3{0, 303, 0});
}

// Without an amount plane the click goes straight to the limit check in OpenCashTips. With one,
// the opened packet vanishes without its hide animation, so the two panels do not overlap while
// the plane animates in.
void RedEnvelopeManager::OnHaveOpenGetCashBtnClick() {
    if (!newGetCashChosePlane) {
        OpenCashTips();
        return;
    }
    ui::SetActive(haveOpen, false);
    RefreshGetCashChosePlane();
    ObjShowAnim(newGetCashChosePlane.Get());
}

// ---- The amount plane ----

void RedEnvelopeManager::BindGetCashChosePlane() {
    // Both the plane and its list are optional in a layout. If either is missing,
    // isBindNewGetCashPlane stays false and RefreshGetCashChosePlane does nothing.
    if (!newGetCashChosePlane || !getCashChoseList) return;
    getCashChoseItems.clear();
    engine::GameObject* list = getCashChoseList.Get();
    for (int i = 0; i < list->childCount(); ++i) {
        auto* item = list->GetChild(i)->GetComponent<Red1GetCashChoseItem>();
        // Children without the item component are skipped, and the index passed to Init counts
        // items, not children: with a heading as child 0, the item at child 1 still gets index 0.
        if (!item) continue;
        // The callbacks hold a handle instead of the bare pointer, so a tap that arrives after the
        // envelope is destroyed finds null and does nothing.
        engine::Handle<RedEnvelopeManager> self(this);
        item->Init(int(getCashChoseItems.size()), [self](Red1GetCashChoseItem* chosen) {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->OnChoseItem(chosen);
        });
        getCashChoseItems.emplace_back(item);
    }
    ui::OnClick(getCashChoseCloseBtn, this, &RedEnvelopeManager::CloseGetCashChosePlane);
    engine::Handle<RedEnvelopeManager> self(this);
    // Checks the chosen amount against the balance, each failure with its own tip. Passing here
    // does not yet open the form: OpenCashTips goes on to test cashLimit and the login.
    ui::OnClick(getCashChoseGetBtn, [self] {
        RedEnvelopeManager* envelope = self.Get();
        if (!envelope) return;
        Red1GetCashChoseItem* chosen = envelope->currChoseGetCashItem.Get();
        if (!chosen)
            RedPacketGlobalConfig::ShowTips("请先选择提现金额");
        else if (GetPlayerMoney() < float(chosen->cashNum))
            RedPacketGlobalConfig::ShowTips("余额不足");
        else
            envelope->OpenCashTips();
    });
    // Must be set before the refresh below, which returns early while the flag is false.
    isBindNewGetCashPlane = true;
    RefreshGetCashChosePlane();
}

// The previous item is switched off before the new one is switched on, so tapping the chosen item
// again leaves it chosen. A null item just clears the choice.
void RedEnvelopeManager::OnChoseItem(Red1GetCashChoseItem* item) {
    if (Red1GetCashChoseItem* previous = currChoseGetCashItem.Get())
        previous->SetChoseState(false, cashLimit);
    currChoseGetCashItem = engine::Handle<Red1GetCashChoseItem>(item);
    if (item) item->SetChoseState(true, cashLimit);
}

// Reads the balance anew and repaints the whole list: first all items off, then the chosen one on.
// This also clears the highlight of an item whose choice was dropped when the plane closed.
void RedEnvelopeManager::RefreshGetCashChosePlane() {
    if (!isBindNewGetCashPlane) return;
    ui::SetText(getCashBalanceText, "当前余额\n" + engine::ToText(GetPlayerMoney()));
    for (auto& handle : getCashChoseItems)
        if (Red1GetCashChoseItem* item = handle.Get()) item->SetChoseState(false, cashLimit);
    if (Red1GetCashChoseItem* chosen = currChoseGetCashItem.Get())
        chosen->SetChoseState(true, cashLimit);
}

// The mask and the choice are released only when the hide animation ends, so the dimming stays as
// long as the plane is visible. The next opening starts with no amount chosen.
void RedEnvelopeManager::CloseGetCashChosePlane() {
    engine::Handle<RedEnvelopeManager> self(this);
    ObjHideAnim(newGetCashChosePlane.Get(), [self] {
        RedEnvelopeManager* envelope = self.Get();
        if (!envelope) return;
        envelope->ChangeMaskState(false);
        envelope->currChoseGetCashItem.Reset();
    });
}

// ---- Notice and form ----

void RedEnvelopeManager::OpenCashTips() {
    // A balance equal to the limit is enough: with a limit of 100, 100 opens the form and 99.99
    // brings the notice. A player who is not logged in gets the notice whatever the balance.
    if (GetPlayerMoney() >= float(cashLimit) && isLoginSuccess) {
        ShowFillInfo();
        return;
    }
    // The notice's root is switched on at once and only its first child is animated, so the root
    // has to be active first.
    ui::SetActive(cashTips, true);
    if (engine::GameObject* notice = cashTips.Get(); notice && notice->childCount() > 0)
        ObjShowAnim(notice->GetChild(0));
}

// Reverses OpenCashTips: the first child animates out, and the root is switched off when that
// ends. A notice without children has nothing to animate and is switched off directly.
void RedEnvelopeManager::CloseCashTips() {
    engine::GameObject* notice = cashTips.Get();
    if (!notice) return;
    engine::Handle<engine::GameObject> object(notice);
    auto deactivate = [object] {
        if (engine::GameObject* go = object.Get()) go->SetActive(false);
    };
    if (notice->childCount() > 0)
        ObjHideAnim(notice->GetChild(0), deactivate);
    else
        deactivate();
}

void RedEnvelopeManager::ShowFillInfo() {
    ObjShowAnim(fillInfo.Get());
}

// Keeps every text that names the limit in step with cashLimit, so change the limit through here
// and not by writing the field.
void RedEnvelopeManager::SetCashLimit(int limit) {
    cashLimit = limit;
    const std::string text = std::to_string(limit);
    if (!isAbroad) {
        ui::SetText(fillInfoCashTips, "提现金额：" + text + "元");
        ui::SetText(cashNoEnoughTips, "红包金额达到" + text + ".00元方可提现");
        ui::SetText(recordInfoCashLimitTips, "金额：" + text + "元");
    } else {
        ui::SetText(fillInfoCashTips, RedEnvelopeTexts::Get("cashLimit", text));
        ui::SetText(cashNoEnoughTips, RedEnvelopeTexts::Get("cashLimit", text));
        ui::SetText(recordInfoCashLimitTips, RedEnvelopeTexts::Get("jine", text));
    }
    // Comes after cashLimit is assigned, because the text is worked out from the new limit and the
    // stored balance.
    ui::SetText(haveOpenCashTips, GetHaveOpenCashTips());
}

// Besides returning the text, this tints the withdraw button's image when not abroad. With a limit
// of 100 and a balance of 87.5, d is 12.5: the text asks for 12.50 more and the image turns partly
// transparent. From d = 0 down the image is fully opaque.
std::string RedEnvelopeManager::GetHaveOpenCashTips() {
    if (isAbroad) return RedEnvelopeTexts::Get("cashnum", std::to_string(cashLimit));
    const float d = float(cashLimit) - GetPlayerMoney();
    engine::Image* button = haveOpenGetCashImg.Get();
    if (d > 0) {
        if (button) button->color = {1, 1, 1, 0.7058824f};
        return "再赚" + engine::FormatValue(d, "F2") + "元即可以提现";
    }
    if (button) button->color = {1, 1, 1, 1};
    return "当前可提现";
}

void RedEnvelopeManager::OnSubInfoHandle() {
    // One withdrawal at a time, unless the last one never heard back.
    if (isHaveSub && Now() - submitTime_ < kSubmitTimeout) return;
    const std::string name = InputText(nameInput);
    const std::string account = InputText(acountInput);
    std::string phone = InputText(phoneInput);
    // The checks run in the order name, account, phone. The first failure shows its tip and
    // returns before isHaveSub is set, so a corrected form can be sent at once.
    if (name.empty()) {
        RedPacketGlobalConfig::ShowTips(RedEnvelopeTexts::Get("shuruxingming"));
        return;
    }
    if (account.empty()) {
        RedPacketGlobalConfig::ShowTips(isAbroad ? RedEnvelopeTexts::Get("shuruzhanghao")
                                                 : "请输入支付宝账号");
        return;
    }
    if (!isAbroad) {
        if (phone.empty()) {
            RedPacketGlobalConfig::ShowTips("请输入手机号");
            return;
        }
        // Counts characters, not bytes, and tests the length only; digits are not checked here.
        if (CharacterCount(phone) != 11) {
            RedPacketGlobalConfig::ShowTips("请输入正确的手机号");
            return;
        }
    } else {
        // Abroad the phone is not asked for: a fixed text of 11 characters is sent in its place
        // and also written to the field.
        phone = "12345678910";
        if (phoneInput) phoneInput->SetText(phone);
    }
    // From here further submits are ignored until a reply or an error clears the flag, or
    // kSubmitTimeout seconds have passed since submitTime_.
    isHaveSub = true;
    submitTime_ = Now();
    RequestCashTrigger(account, phone, name);
}

void RedEnvelopeManager::RequestCashTrigger(const std::string& aliPayAccount,
                                            const std::string& phoneNumber,
                                            const std::string& realName) {
    // Kept until the reply, because ReceiveCashTrigger shows this account on the success panel.
    // The amount requested is cashLimit.
    submittedAccount_ = aliPayAccount;
    engine::Handle<RedEnvelopeManager> self(this);
    std::make_shared<CGCashTrigger>(aliPayAccount, phoneNumber, realName, float(cashLimit))
        ->SendMessage(5000)
        .OnReply([self](GCCashTrigger& reply) {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->ReceiveCashTrigger(reply);
        })
        .OnError([self] {
            // An error frees the submit button right away instead of leaving the player to wait
            // out kSubmitTimeout.
            if (RedEnvelopeManager* envelope = self.Get()) envelope->isHaveSub = false;
        });
}

// Handles accepted and refused withdrawals alike. The balance is updated first, because the
// balance text set further down reads it back through GetPlayerMoney.
void RedEnvelopeManager::ReceiveCashTrigger(const GCCashTrigger& reply) {
    // A withdrawal that empties the balance leaves it at 0, not at the old amount.
    if (reply.isCash && std::isfinite(reply.surplusCash) && reply.surplusCash >= 0)
        ApplyPlayerMoney(float(reply.surplusCash), false, true);
    else
        SetPlayerMoney(float(reply.surplusCash), false);
    isHaveSub = false;
    if (reply.isCash) {
        ShowSubInfo();
        // The text controls interpret markup, as the color tags used for the balance show.
        // Escaping makes a typed "<size=200>" appear as plain characters instead of changing the
        // panel.
        std::string account = engine::TextLayout::EscapeMarkup(submittedAccount_);
        ui::SetText(acountText, isAbroad ? account : account + "（已绑定）");
        ui::SetText(idText, engine::TextLayout::EscapeMarkup(CashIdOf(reply.uuid)));
    } else {
        RedPacketGlobalConfig::ShowTips(reply.TIP.empty() ? "ERROR" : reply.TIP);
    }
    RefreshState();
    // Turns the opened-packet panel back from the balance view that ShowBalancePanel may have
    // left.
    ui::SetText(haveOpenTitle, "恭喜获得");
    ui::SetActive(haveOpenGetCashTitle, true);
    ui::SetText(allRedNum,
                RedEnvelopeTexts::Get(
                    "yue", "<color=#F2740E>" + engine::ToText(GetPlayerMoney()) + "</color>"));
    // Asked for after every reply, refused ones included, so lastCashRecord follows what the
    // server holds.
    RequestCashRecord();
}

void RedEnvelopeManager::ShowSubInfo() {
    // The form has done its work once the withdrawal went through.
    ui::SetActive(fillInfo, false);
    ObjShowAnim(SubInfo.Get());
}

// Closes whichever of the form, the success panel and the record is open. Inactive panels are
// skipped, so no hide animation starts on a panel that is not showing.
void RedEnvelopeManager::CloseInfo() {
    for (engine::GameObject* panel : {fillInfo.Get(), SubInfo.Get()})
        if (panel && panel->activeSelf()) ObjHideAnim(panel, nullptr);
    if (engine::GameObject* record = cashRecord.Get(); record && record->activeSelf())
        CloseCashRecord();
}

// ---- The record ----

void RedEnvelopeManager::RequestCashRecord() {
    // Only a reply handler is attached: if the request fails, lastCashRecord keeps its earlier
    // value.
    std::make_shared<CGCashRecord>()->SendMessage(5000).OnReply(
        [self = engine::Handle<RedEnvelopeManager>(this)](GCCashRecord& reply) {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->ReceiveCashRecord(reply);
        });
}

void RedEnvelopeManager::ReceiveCashRecord(const GCCashRecord& reply) {
    // A player who never withdrew gets an empty record: no record button then.
    int64_t createTime = 0;
    // createTime arrives as text and must parse as an integer. An empty uuid is the normal "no
    // withdrawal" case and passes silently, while a uuid with an unreadable time is logged.
    // Neither touches a record already held.
    if (reply.uuid.empty() || !engine::ParseInt(reply.createTime, createTime)) {
        if (!reply.uuid.empty()) engine::Log::Warning("提现记录的时间不是数字,已忽略");
        RefreshState();
        return;
    }
    if (!lastCashRecord) lastCashRecord = std::make_shared<CashRecord>();
    lastCashRecord->cashDate = engine::FormatDateTime(
        GlobalRedPacketManager::ConvertTimeMillis(createTime), "yyyy-MM-dd HH:mm:ss");
    lastCashRecord->cashNum = reply.cashNum;
    // Stored unescaped; OpenCashRecord escapes it when it is shown.
    lastCashRecord->cashID = CashIdOf(reply.uuid);
    RefreshState();
}

void RedEnvelopeManager::OpenCashRecord() {
    // Without a record received there is nothing to fill the panel with, so it stays closed.
    if (!lastCashRecord) return;
    ObjShowAnim(cashRecord.Get());
    ui::SetText(recordID, RedEnvelopeTexts::Get("dingdanhao", engine::TextLayout::EscapeMarkup(
                                                                  lastCashRecord->cashID)));
    ui::SetText(recordDate, RedEnvelopeTexts::Get("riqi", lastCashRecord->cashDate));
    // The amount the server withdrew.
    ui::SetText(recordCashNum,
                RedEnvelopeTexts::Get("jine", std::to_string(lastCashRecord->cashNum)));
}

void RedEnvelopeManager::CloseCashRecord() {
    ObjHideAnim(cashRecord.Get(), nullptr);
}

}  // namespace vumo::cashRedPacket
