/*
 * Runs a bubble that wobbles, drifts and bounces between borders, and handles its tap. Awake
 * derives the borders and a random direction, then sets the first visibility and subscribes to
 * later changes; Update moves the bubble only while it is shown. The login record decides whether
 * it shows. A red-packet tap sends one request at a time, and its reply updates the record and
 * shows the reward.
 */
#include "cashRedPacket/ui/Red2BubblePlane.h"

#include <cmath>

#include "cashRedPacket/core/BubbleRainMessages.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

// The borders and the direction are left out, because Awake computes them.
void Red2BubblePlane::Reflect(engine::FieldVisitor& v) {
    v.Field("clickBtn", clickBtn);
    v.Field("moveBox", moveBox);
    v.Field("red2BubbleType", red2BubbleType);
    v.Field("scaleDuration", scaleDuration);
    v.Field("scaleSize", scaleSize);
    v.Field("bubbleRadius", bubbleRadius);
    v.Field("moveSpeed", moveSpeed);
}

void Red2BubblePlane::Awake() {
    if (engine::Button* bubble = clickBtn.Get()) {
        engine::RectTransform& t = bubble->transform();
        scaleSequence = engine::Tweens::Sequence();
        scaleSequence
            .Append(engine::DoScale(t, engine::Vec3{1 + scaleSize, 1 - scaleSize, 1}, scaleDuration)
                        .SetEase(engine::Ease::InOutSine))
            .Append(engine::DoScale(t, engine::Vec3{1 - scaleSize, 1 + scaleSize, 1}, scaleDuration)
                        .SetEase(engine::Ease::InOutSine));
        // With the default values a pass goes to (1.1, 0.9), then (0.9, 1.1), in 1.3 seconds. Yoyo
        // plays it backwards next, so the scale does not jump between passes.
        scaleSequence.SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(engine::Handle<engine::Object>(&t));
    }
    if (engine::GameObject* box = moveBox.Get()) {
        engine::Vec2 size = box->transform().size();
        // The borders limit the bubble's centre, keeping its edge inside: a box 400 wide with
        // radius 50 gives -150 to 150. A box narrower than twice the radius would put the left
        // border beyond the right one. Without a box all four stay 0.
        moveLeftBorder = bubbleRadius - size.x / 2;
        moveRightBorder = size.x / 2 - bubbleRadius;
        moveDownBorder = bubbleRadius - size.y / 2;
        moveUpBorder = size.y / 2 - bubbleRadius;
    }
    float x = engine::Random::Range(-1.f, 1.f), y = engine::Random::Range(-1.f, 1.f);
    // Both draws can be 0, and the division below needs a length above 0.
    if (x == 0 && y == 0) x = 1;
    float length = std::sqrt(x * x + y * y);
    // Scaled to length 1, so the speed does not depend on the direction drawn.
    moveDir = {x / length, y / length, 0};
    vumo::uiframework::OnClick(clickBtn, this, &Red2BubblePlane::OnClick);
    // Has to follow the border computation, since showing the bubble picks a spot between the
    // borders. The direct call sets the starting state; the subscription covers later changes.
    RefreshShowState(Type());
    subscriptions_.push_back(
        GCNewLogin::hadBubbleRedEvent.Subscribe(this, &Red2BubblePlane::RefreshShowState));
}

void Red2BubblePlane::OnDestroy() {
    subscriptions_.clear();
    // The sequence loops without end, so it has to be killed with the plane.
    scaleSequence.Kill();
}

void Red2BubblePlane::RefreshShowState(Red2BubbleType type) {
    // The event carries a bubble type, and a plane ignores those meant for the other kind.
    if (type != Type()) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    // Stays false without a manager or login record, so the bubble is hidden until there is one.
    bool show = false;
    if (login && type == Red2BubbleType::redPacket) show = login->hadBubbleRed;
    if (login && type == Red2BubbleType::Box) show = login->hadBoxRed;
    SetPlaneActive(show);
}

void Red2BubblePlane::SetPlaneActive(bool state) {
    engine::Button* bubble = clickBtn.Get();
    if (!bubble) return;
    // Read before SetActive, which would otherwise make a newly shown bubble look as if it had
    // been there already.
    bool wasShown = bubble->gameObject().activeSelf();
    bubble->gameObject().SetActive(state);
    // A bubble already drifting keeps its place when told again that it is there.
    if (!state || wasShown) return;
    bubble->transform().anchoredPosition = {engine::Random::Range(moveLeftBorder, moveRightBorder),
                                            engine::Random::Range(moveDownBorder, moveUpBorder)};
}

void Red2BubblePlane::Update() {
    engine::Button* bubble = clickBtn.Get();
    if (!bubble || !bubble->gameObject().activeSelf()) return;
    // The step follows frame time: at speed 180, a frame of 1/60 second moves the bubble 3 units.
    BorderCheck(moveDir * (moveSpeed * engine::Time::deltaTime()));
}

void Red2BubblePlane::BorderCheck(engine::Vec3 step) {
    engine::Button* bubble = clickBtn.Get();
    if (!bubble) return;
    // A reference, so the writes below move the bubble directly.
    engine::Vec2& p = bubble->transform().anchoredPosition;
    p.x += step.x;
    p.y += step.y;
    // Putting the bubble back on the border matters as much as turning it: left outside, it could
    // turn again on the next frame and stick there. With the right border at 150, a step from 149
    // to 152 ends at 150, heading left. The axes are tested apart, so a corner turns both.
    if (p.x < moveLeftBorder) {
        moveDir.x = -moveDir.x;
        p.x = moveLeftBorder;
    } else if (p.x > moveRightBorder) {
        moveDir.x = -moveDir.x;
        p.x = moveRightBorder;
    }
    if (p.y < moveDownBorder) {
        moveDir.y = -moveDir.y;
        p.y = moveDownBorder;
    } else if (p.y > moveUpBorder) {
        moveDir.y = -moveDir.y;
        p.y = moveUpBorder;
    }
}

void Red2BubblePlane::OnClick() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager) manager->DataTracking("OpenBubble" + std::to_string(red2BubbleType));
    if (Type() == Red2BubbleType::Box) {
        vumo::uiframework::Windows::Open("Red2OpenBoxWindow");
        return;
    }
    // Further taps are dropped while a claim is waiting; the reply and the error callback both
    // clear the flag.
    if (Type() != Red2BubbleType::redPacket || isRequest) return;
    isRequest = true;
    // The plane may be destroyed before the answer comes, so the callbacks check a handle.
    engine::Handle<Red2BubblePlane> self(this);
    std::make_shared<CGBubbleRed>(int(Red2BubbleType::redPacket))
        ->SendMessage(5000)
        .OnReply([self](GCBubbleRed& reply) {
            if (Red2BubblePlane* plane = self.Get()) plane->isRequest = false;
            ReceiveBubbleRed(reply);
        })
        .OnError([self] {
            if (Red2BubblePlane* plane = self.Get()) plane->isRequest = false;
        });
}

// Static, so the reward is still handled when the plane that asked is gone.
void Red2BubblePlane::ReceiveBubbleRed(const GCBubbleRed& reply) {
    // A copy, because the reply is only borrowed here.
    GCBubbleRed::gcBubbleRed = std::make_shared<GCBubbleRed>(reply);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Without a login record the balance update is skipped, but the reward is still shown.
    if (manager && manager->gcNewLogin) {
        manager->gcNewLogin->SetHadBubbleRed(false);
        manager->gcNewLogin->SetCurrentMoney(reply.currentMoney, false);
    }
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType,
                                                   DoubleRewardType::BubbleRed,
                                                   reply.nextMultipleRed, nullptr, false);
}

}  // namespace vumo::cashRedPacket
