/*
 * Throws pooled coins along a curved path and counts each one that lands. GoldMove starts Throw,
 * which takes a coin from FreeCoin and passes it to Fly; when the path ends, Arrive counts the
 * coin and switches it off. The active flag is the pool's whole bookkeeping: an active coin is in
 * flight, an inactive one is free. A target must be set, by endPos or Init, before coins can fly.
 */
#include "game/effects/GoldMoveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/util/BezierUtils.h"
#include "framework/sound/SoundManager.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

void GoldMoveManager::Reflect(engine::FieldVisitor& v) {
    v.Field("gold", gold);
    v.Field("endPos", endPos);
    v.Field("wait", wait);
}

void GoldMoveManager::Awake() {
    instance_ = engine::Handle<GoldMoveManager>(this);
    if (engine::GameObject* target = endPos.Get()) Init(target);
}

void GoldMoveManager::OnDestroy() {
    // The pulse acts on the target, which is a separate object, so it is ended here together with
    // its manager.
    scale_.Kill();
    if (instance_.Get() == this) instance_.Reset();
}

void GoldMoveManager::Init(engine::GameObject* target) {
    target_ = engine::Handle<engine::GameObject>(target);
}

void GoldMoveManager::RestData() {
    GameplayConstants::levelGoldNum = 0;
}

int GoldMoveManager::Flying() const {
    int n = 0;
    for (const auto& coin : golds)
        if (coin && coin->activeSelf()) ++n;
    return n;
}

void GoldMoveManager::GoldMove() {
    StartRoutine(Throw(engine::Random::Range(5, 9)), "GoldMoveManager.GoldMove");
}

engine::Routine GoldMoveManager::Throw(int count) {
    for (int i = 0; i < count; ++i) {
        // When no coin can be had, this throw is skipped but its waiting time still passes.
        if (engine::GameObject* coin = FreeCoin()) Fly(*coin);
        co_await engine::WaitSeconds{wait};
    }
}

engine::GameObject* GoldMoveManager::FreeCoin() {
    // Resting coins are reused first, so the pool grows only when none is free; handles of
    // destroyed coins are passed over.
    for (const auto& coin : golds)
        if (coin && !coin->activeSelf()) return coin.Get();
    engine::GameObject* original = gold.Get();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Layout::Clone(*original, &gameObject());
    if (copy) golds.emplace_back(copy);
    return copy;
}

void GoldMoveManager::Fly(engine::GameObject& coin) {
    engine::GameObject* target = target_.Get();
    // Returning before the coin is activated leaves it free for a later throw.
    if (!target) return;
    auto& rect = coin.transform();
    const engine::Vec3 start = transform().position();
    // Place and scale are set before the coin is shown, because a reused coin still lies where it
    // last landed.
    rect.SetPosition(start);
    rect.localScale = {1, 1, 1};
    coin.SetActive(true);
    // The flip about the vertical axis, drawn as the width turning over.
    engine::DoScaleX(rect, -1, 0.25f)
        .SetLoops(4, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
    // The bend: the control point lies beside the midpoint, a random whole number of 100s of
    // units to the side.
    const engine::Vec3 end = target->transform().position();
    const float side = float(engine::Random::Range(-2, 1)) * 100;
    // From (0, 0) to (200, 400) with a draw of -1, side is -100 and the control point is (0, 200).
    const engine::Vec3 control{(start.x + end.x) / 2 + side, (start.y + end.y) / 2, 0};
    // The tween's callback may run after the manager or the coin is gone, so it holds handles and
    // checks both.
    engine::Handle<GoldMoveManager> self(this);
    engine::Handle<engine::GameObject> flying(&coin);
    engine::DoPath(rect, ZKFramework::BezierUtils::GetBeizerList(start, control, end, 10),
                   GameplayConstants::TimeAwardSpecialCandiesAsync, engine::PathType::Linear)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, flying] {
            if (GoldMoveManager* manager = self.Get(); manager && flying)
                manager->Arrive(*flying.Get());
        });
}

void GoldMoveManager::Arrive(engine::GameObject& coin) {
    // An arrival during a running pulse starts no second one, so two sequences never pull at the
    // target's scale together.
    if (engine::GameObject* target = target_.Get(); target && !scale_.IsPlaying()) {
        auto& rect = target->transform();
        auto pulse = engine::Tweens::Sequence();
        pulse.Append(engine::DoScale(rect, 1.1f, 0.025f)).Append(engine::DoScale(rect, 1, 0.025f));
        scale_ = pulse;
    }
    ++GameplayConstants::levelGoldNum;
    // The flip runs on its own clock of four 0.25 s loops and may outlast the path. It has to end
    // before the scale is reset, or it would go on changing the width of a resting coin.
    engine::Tweens::Kill(&coin.transform());
    coin.transform().localScale = {1, 1, 1};
    coin.SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ReceiveGold");
}
