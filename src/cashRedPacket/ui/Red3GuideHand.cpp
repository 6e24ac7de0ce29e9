/*
 * Moves a hand from one mark to the other and back for as long as the component is enabled,
 * starting afresh from the first mark on each enable.
 */
#include "cashRedPacket/ui/Red3GuideHand.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace vumo::cashRedPacket {

void Red3GuideHand::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("hand", hand);
    v.Field("startPos", startPos);
    v.Field("endPos", endPos);
}

void Red3GuideHand::OnEnable() {
    engine::GameObject* h = hand.Get();
    engine::GameObject* from = startPos.Get();
    engine::GameObject* to = endPos.Get();
    if (!h || !from || !to) return;
    // Ends an earlier run first, so that two tweens never pull at the same hand.
    anim_.Kill();
    h->SetActive(true);
    engine::RectTransform& t = h->transform();
    // Local positions are used throughout, so the hand meets the marks only if all three share the
    // same parent space.
    t.SetLocalPosition(from->transform().localPosition());
    anim_ = engine::Tweens::Sequence();
    // Yoyo with -1 loops goes 0.8 s there and 0.8 s back until killed.
    anim_
        .Append(engine::DoLocalMove(t, to->transform().localPosition(), kMoveSeconds)
                    .SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo);
    anim_.SetTarget(engine::Handle<engine::Object>(&t));
}

void Red3GuideHand::OnDisable() {
    anim_.Kill();
    if (engine::GameObject* h = hand.Get()) h->SetActive(false);
}

void Red3GuideHand::OnDestroy() {
    anim_.Kill();
}

}  // namespace vumo::cashRedPacket
