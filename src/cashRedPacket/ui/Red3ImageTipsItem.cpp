/*
 * Slides one notice in and out for each broadcast that concerns it. Awake hides the notice and
 * subscribes to the manager's event; OnTips filters by type and availability, then either adds to
 * the notice on show or lets DoAnim build a new tween sequence. isPlayAnim and tipCount tie the
 * two together: OnTips reads the flag, DoAnim sets it, and the sequence's closing callback clears
 * both.
 */
#include "cashRedPacket/ui/Red3ImageTipsItem.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;

// tipCount and isPlayAnim are left out: they are run state that starts at 0 and false.
void Red3ImageTipsItem::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("tipsObj", tipsObj);
    v.Field("desc", desc);
    v.Field("_red3ImageTipType", _red3ImageTipType);
    v.Field("animStartPos", animStartPos);
    v.Field("animEndPos", animEndPos);
}

void Red3ImageTipsItem::Awake() {
    SetActive(tipsObj, false);
    engine::Handle<Red3ImageTipsItem> self(this);
    subscription_ = Red3ImageTipManager::Red3ImageTipsFEvent.Subscribe(
        [self](const Red3ImageTipType& type, const int& count) {
            if (Red3ImageTipsItem* item = self.Get()) item->OnTips(type, count);
        });
}

void Red3ImageTipsItem::OnDestroy() {
    subscription_.Release();
    animSequence_.Kill();
}

bool Red3ImageTipsItem::IsAvailable() const {
    GCNewLogin* login = Red3State::Login();
    if (!login) return false;
    // Any type value other than Get88Chance falls through to the rules of the 100 draw.
    if (Red3ImageTipType(_red3ImageTipType) == Red3ImageTipType::Get88Chance)
        return Red3State::Is88Open() && !Red3State::Is88Lock() && login->singleADrawRemainTime > 0;
    return RedPacketGlobalConfig::Red3100WindowIsOpen() &&
           !RedPacketGlobalConfig::Red3100WindowIsLock() && login->singleBDrawRemainTime > 0;
}

void Red3ImageTipsItem::OnTips(Red3ImageTipType type, int count) {
    // A count that arrives while the draw is unavailable is dropped here, not kept for later.
    if (int(type) != _red3ImageTipType || !IsAvailable()) return;
    // With "+2" on show, another 2 makes tipCount 4 and rewrites the text; the running sequence is
    // neither restarted nor prolonged.
    if (isPlayAnim) {
        tipCount += count;
        ShowText();
        return;
    }
    tipCount = count;
    DoAnim();
}

void Red3ImageTipsItem::ShowText() {
    const bool ad = Red3ImageTipType(_red3ImageTipType) == Red3ImageTipType::Get100Chance;
    vumo::uiframework::SetText(
        desc, engine::Str(ad ? "观看广告成功,抽奖次数+" : "领取在线红包,抽奖次数+", tipCount));
}

void Red3ImageTipsItem::DoAnim() {
    engine::GameObject* tips = tipsObj.Get();
    engine::GameObject* start = animStartPos.Get();
    engine::GameObject* end = animEndPos.Get();
    // This must come before the flag is set: only the sequence's callback clears isPlayAnim, so
    // setting it without a sequence would block later notices.
    if (!tips || !start || !end) return;
    isPlayAnim = true;
    tips->SetActive(true);
    tips->transform().SetPosition(start->transform().position());
    ShowText();
    engine::Handle<Red3ImageTipsItem> self(this);
    engine::RectTransform& t = tips->transform();
    animSequence_ = engine::Tweens::Sequence();
    animSequence_.Append(engine::DoMove(t, end->transform().position(), 0.5f))
        .AppendInterval(1)
        .Append(engine::DoMove(t, start->transform().position(), 0.5f))
        .AppendCallback([self] {
            Red3ImageTipsItem* item = self.Get();
            if (!item) return;
            if (engine::GameObject* go = item->tipsObj.Get()) {
                go->SetActive(false);
                if (engine::GameObject* s = item->animStartPos.Get())
                    go->transform().SetPosition(s->transform().position());
            }
            // Cleared even when tipsObj is gone, so the next count starts afresh.
            item->isPlayAnim = false;
            item->tipCount = 0;
        });
    animSequence_.SetTarget(engine::Handle<engine::Object>(&t));
}

}  // namespace vumo::cashRedPacket
