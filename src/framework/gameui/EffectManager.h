#pragma once
// The pool of visual effects: templates listed in the layout, indexed by name on the first
// frame; GetEffect reuses an inactive pooled copy or makes a new one, and EffectHandler brings
// each copy back once its parts have stopped. One instance survives scene loads.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "framework/runtime/SingletonBehaviour.h"

class EffectParticles;

class EffectManager : public SingletonBehaviour<EffectManager> {
public:
    engine::RefList<engine::GameObject> effects;  // templates, named by their object names

    // Null (and a log line) for an unknown name.
    engine::GameObject* GetEffect(const std::string& name);
    // Parents the effect to the manager, deactivates it and pools it under its name.
    void ReturnPool(engine::GameObject* effect);
    // Pooled copies of `name` (active ones included).
    int PooledCount(const std::string& name) const;

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;

private:
    void Index();
    bool indexed_ = false;
    std::map<std::string, engine::GameObject*> nameToEffect;  // templates of this layout
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> pools_;
};

// Sits on every effect: returns it to the pool when all its parts have stopped.
class EffectHandler : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Handle<EffectParticles>> parts_;
};
