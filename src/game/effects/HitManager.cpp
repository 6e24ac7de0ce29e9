/*
 * Counts hits into a combo that lasts as long as new hits keep coming. ShowHit raises the count,
 * refills the countdown and starts the pulses; Update drains the countdown and calls StopHit,
 * which zeroes the count so that the next hit starts from one. startHit gates Update, so nothing
 * is counted down between combos.
 */
#include "game/effects/HitManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

// A new hit restarts the pulse from rest rather than stacking on the running one.
void HitManager::Pulse(size_t slot, engine::GameObject* object) {
    pulses_[slot].Kill();
    if (!object) return;
    auto& rect = object->transform();
    // The killed sequence may have stopped part-way, say at 1.3, so the scale is put back before
    // the new one starts.
    rect.localScale = {1, 1, 1};
    pulses_[slot] = engine::Tweens::Sequence();
    pulses_[slot].Append(engine::DoScale(rect, 1.5f, 0.2f)).Append(engine::DoScale(rect, 1, 0.2f));
}

void HitManager::Reflect(engine::FieldVisitor& v) {
    v.Field("hit", hit);
    v.Field("hitTimes", hitTimes);
    v.Field("hitWaitTime", hitWaitTime);
    v.Field("hit_1", hit_1);
    v.Field("hit_2", hit_2);
    v.Field("hit_3", hit_3);
}

void HitManager::Awake() {
    instance_ = engine::Handle<HitManager>(this);
}

void HitManager::OnDestroy() {
    for (auto& pulse : pulses_) pulse.Kill();
    // An older instance destroyed late must not clear a newer one's registration.
    if (instance_.Get() == this) instance_.Reset();
}

void HitManager::ShowHit() {
    if (engine::GameObject* shown = hit.Get()) shown->SetActive(true);
    ++hitNum;
    if (engine::Text* text = hitTimes.Get()) text->text = std::to_string(hitNum);
    countdown = float(GameplayConstants::hitcountdown);
    Pulse(0, hit_1.Get());
    Pulse(1, hit_2.Get());
    Pulse(2, hit_3.Get());
    if (engine::Text* text = hitTimes.Get()) Pulse(3, &text->gameObject());
    startHit = true;
}

void HitManager::StopHit() {
    startHit = false;
    hitNum = 0;
    if (engine::Text* text = hitTimes.Get()) text->text.clear();
    if (engine::GameObject* shown = hit.Get()) shown->SetActive(false);
}

void HitManager::Update() {
    if (!startHit) return;
    countdown -= engine::Time::deltaTime();
    const float total = float(GameplayConstants::hitcountdown);
    if (engine::Slider* slider = hitWaitTime.Get())
        slider->SetValueWithoutNotify(total > 0 ? countdown / total : 0);
    // The combo ends once 0.2 seconds or less remain, not at zero; with a total of 4 that is a
    // slider at 0.05 or below.
    if (countdown <= 0.2f) StopHit();
}
