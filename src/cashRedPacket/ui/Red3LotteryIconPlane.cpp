/*
 * Keeps a draw icon in step with the login data and the draw's countdown. InitMainBtn works out
 * the whole look anew at Start, at each login event and at each tick of the plane's own timer.
 * unlockAnimState carries the unlock from there to the window-close action: InitMainBtn moves it
 * from 0 to 1 once the lock is gone, and ShowUnlockAnim moves it from 1 to 2 and plays the
 * animation.
 */
#include "cashRedPacket/ui/Red3LotteryIconPlane.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;

void Red3LotteryIconPlane::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("mainBtn", mainBtn);
    v.Field("UnLockSprite", UnLockSprite);
    v.Field("lockSprite", lockSprite);
    v.Field("lockTips", lockTips);
    v.Field("unlockMaskObj", unlockMaskObj);
    v.Field("unlockIcon", unlockIcon);
}

void Red3LotteryIconPlane::Awake() {
    engine::Handle<Red3LotteryIconPlane> self(this);
    vumo::uiframework::OnClick(mainBtn, this, &Red3LotteryIconPlane::OnClick);
    SetActive(mainBtn, false);
    SetActive(unlockMaskObj, false);
    loginConnection_ = GlobalRedPacketManager::LoginDataEvent.Subscribe([self] {
        if (self) self->InitMainBtn();
    });
    countConnection_ = GlobalRedPacketManager::countEvent.Subscribe([self](const CountData& d) {
        if (self) self->RefreshTime(d);
    });
    // A copy of one handler, so that removing it removes exactly this plane's action.
    closeAction_ = vumo::uiframework::EventHandler<>([self] {
        if (self) self->ShowUnlockAnim();
    });
}

void Red3LotteryIconPlane::Start() {
    InitMainBtn();
}

void Red3LotteryIconPlane::OnDestroy() {
    loginConnection_.Release();
    countConnection_.Release();
    RemoveCloseAction();
    unlockAnim_.Kill();
}

void Red3LotteryIconPlane::RemoveCloseAction() {
    // The flag makes this harmless to call twice, as happens when the animation has removed the
    // action and OnDestroy follows.
    if (!isAddCloseAction) return;
    isAddCloseAction = false;
    if (GameUIManager* windows = GameUIManager::Peek()) windows->RemoveCloseAction(closeAction_);
}

void Red3LotteryIconPlane::SetButtonSprite(const std::string& sprite) {
    if (engine::Button* b = mainBtn.Get())
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

void Red3LotteryIconPlane::InitMainBtn() {
    // Hidden first, so that a closed draw, or an unlocked one that should not be shown, simply
    // leaves the icon off.
    SetActive(mainBtn, false);
    SetActive(lockTips, false);
    if (!IsOpen()) return;
    if (IsLock()) {
        // UnLockSprite is the picture used while the draw is locked, lockSprite the one used once
        // it is unlocked.
        SetButtonSprite(UnLockSprite);
        SetActive(lockTips, true);
        vumo::uiframework::SetText(lockTips, LockText());
        SetActive(mainBtn, true);
        unlockAnimState = 0;
        // This branch runs again at every tick while locked; without the flag the action would be
        // added each time. If there is no window manager yet, the flag stays false and the next
        // tick tries again.
        if (!isAddCloseAction) {
            if (GameUIManager* windows = GameUIManager::GetInstance()) {
                windows->AddCloseAction(closeAction_);
                isAddCloseAction = true;
            }
        }
        return;
    }
    // Only a plane seen locked gets the animation: 0 becomes 1, while -1 (unlocked from the start)
    // and 2 (already played) stay as they are through later ticks.
    if (unlockAnimState == 0) unlockAnimState = 1;
    if (IsShownUnlocked()) {
        SetButtonSprite(lockSprite);
        SetActive(mainBtn, true);
    }
}

void Red3LotteryIconPlane::RefreshTime(const CountData& countData) {
    if (countData.countType == TickType()) InitMainBtn();
}

void Red3LotteryIconPlane::OnClick() {
    Red3State::Track(ClickEvent());
    // The lock is asked for at the click itself, not read from the sprite, which may date from the
    // last refresh.
    if (IsLock()) {
        RedPacketGlobalConfig::ShowTips(LockText());
        return;
    }
    vumo::uiframework::Windows::Open(WindowName());
}

void Red3LotteryIconPlane::ShowUnlockAnim() {
    // A close that leaves another window on top does not use up the pending state; it stays 1 for
    // a later close.
    if (unlockAnimState != 1 || !RedPacketUtils::IsBackTopWindow()) return;
    // Set before the tween starts, so that another window close during the shake cannot start it
    // again.
    unlockAnimState = 2;
    RemoveCloseAction();
    SetActive(unlockMaskObj, true);
    engine::Image* icon = unlockIcon.Get();
    if (!icon) return;
    engine::Handle<Red3LotteryIconPlane> self(this);
    unlockAnim_ = RedPacketUtils::AddShakeAnim(icon->transform(), 1);
    unlockAnim_.OnComplete([self] {
        Red3LotteryIconPlane* plane = self.Get();
        if (!plane) return;
        plane->AfterUnlockShake();
        // Looked up again because the shake ends later, when the icon or button may be gone.
        engine::Image* icon = plane->unlockIcon.Get();
        engine::Button* button = plane->mainBtn.Get();
        if (!icon || !button) return;
        engine::RectTransform& t = icon->transform();
        // Move, scale and fade run side by side for 1 s each: the icon travels to the button,
        // reaches scale 1 and fades to 0.5. The end of the fade takes the mask away.
        engine::DoMove(t, button->transform().position(), 1)
            .SetTarget(engine::Handle<engine::Object>(&t));
        engine::DoScale(t, 1, 1).SetTarget(engine::Handle<engine::Object>(&t));
        engine::DoFade(*icon, 0.5f, 1)
            .SetTarget(engine::Handle<engine::Object>(&t))
            .OnComplete([self] {
                if (self) SetActive(self->unlockMaskObj, false);
            });
    });
}

}  // namespace vumo::cashRedPacket
