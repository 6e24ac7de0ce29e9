#include "framework/gameui/EffectManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "framework/gameui/EffectParticles.h"

void EffectParticles::Reflect(engine::FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

void EffectParticles::Play() {
    elapsed_ = 0;
    playing_ = true;
}

void EffectParticles::OnEnable() {
    if (playOnAwake) Play();
}

void EffectParticles::Update() {
    if (!playing_ || loop) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= duration) playing_ = false;
}

void EffectManager::Reflect(engine::FieldVisitor& v) {
    v.Field("effects", effects);
}

void EffectManager::Start() {
    Index();
}

void EffectManager::Index() {
    if (indexed_) return;
    indexed_ = true;
    for (engine::GameObject* go : effects.Live()) nameToEffect[go->name()] = go;
}

engine::GameObject* EffectManager::GetEffect(const std::string& name) {
    Index();
    auto& pool = pools_[name];
    std::erase_if(pool, [](auto& h) { return !h; });
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        engine::GameObject* go = it->Get();
        if (go->activeSelf()) continue;
        pool.erase(it);
        go->SetActive(true);
        return go;
    }
    auto t = nameToEffect.find(name);
    if (t == nameToEffect.end()) {
        engine::Log::Error(engine::Str("EffectManager: no effect named ", name));
        return nullptr;
    }
    engine::GameObject* copy = engine::Layout::Clone(*t->second);
    if (!copy) return nullptr;
    copy->SetName(name);
    copy->SetActive(true);
    return copy;
}

void EffectManager::ReturnPool(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetParent(&gameObject());
    effect->SetActive(false);
    auto& pool = pools_[effect->name()];
    engine::Handle<engine::GameObject> h(effect);
    for (auto& p : pool)
        if (p == h) return;
    pool.push_back(h);
}

int EffectManager::PooledCount(const std::string& name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    int n = 0;
    for (auto& h : it->second) n += h ? 1 : 0;
    return n;
}

void EffectHandler::Start() {
    for (auto* p : gameObject().GetComponentsInChildren<EffectParticles>(true))
        parts_.emplace_back(p);
}

void EffectHandler::Update() {
    for (auto& p : parts_)
        if (p && p->IsPlaying()) return;
    if (EffectManager* manager = EffectManager::Instance()) manager->ReturnPool(&gameObject());
}
