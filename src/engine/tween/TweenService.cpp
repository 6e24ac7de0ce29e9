/*
 * Holds the tweens that play on their own and advances them once per Update. Add appends and the
 * kill calls leave entries in place; apart from Shutdown, only the sweep ending Update shortens
 * the list. Between sweeps it can therefore hold dead or nested tweens, which the kills and
 * queries filter out.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TweenService::TweenService() {
    tweens_.reserve(64);
}

TweenService* TweenService::Current() {
    TweenService* service = Engine::Exists() ? Engine::Get().GetService<TweenService>() : nullptr;
    if (!service) Log::Error("Tweens: no TweenService; call InstallTweens(engine) first");
    return service;
}

TweenRef TweenService::Add(std::shared_ptr<Tween> tween) {
    // The weak handle must be taken before the move empties `tween`.
    TweenRef ref(tween);
    tweens_.push_back(std::move(tween));
    return ref;
}

template <class Pred>
int TweenService::KillWhere(Pred&& pred, bool complete) {
    int killed = 0;
    // By index and through a copy: callbacks of a killed tween may add tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->IsActive() || t->IsNested() || !pred(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenService::Kill(const Object* target, bool complete) {
    // Null matches nothing here; killing regardless of target takes KillAll.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.HasTarget(target); }, complete);
}

int TweenService::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenService::IsTweening(const Object* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
               return t->IsActive() && !t->IsNested() && t->HasTarget(target);
           });
}

// Filters instead of returning the list's size, which still includes entries waiting for the
// sweep.
int TweenService::Count() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(),
                             [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenService::Update() {
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    // Tweens created during the pass start next frame.
    size_t count = tweens_.size();
    // With 3 tweens at the start, one added by a callback lands at index 3: this pass stops before
    // it and the sweep keeps it.
    for (size_t i = 0; i < count; ++i) {
        // The object outlives a reallocation of the list: nothing leaves it before the sweep.
        Tween* t = tweens_[i].get();
        if (!t->IsNested()) t->Advance(t->unscaled() ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

// Drops the service's references without calling Kill on the tweens.
void TweenService::Shutdown() {
    tweens_.clear();
}

void InstallTweens(Engine& engine) {
    // A second install keeps the existing service, and with it the tweens already playing.
    if (!engine.GetService<TweenService>()) engine.AddService(std::make_unique<TweenService>());
}

}  // namespace engine
