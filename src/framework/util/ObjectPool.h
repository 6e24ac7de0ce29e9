#pragma once
// A pool of copies of a template object, kept as children of the pool. Free objects are
// inactive and handed out last in, first out; the pool grows by one when none is free.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

class ObjectPool;

// On every object a pool makes.
class PooledObject : public engine::Component {
public:
    engine::Handle<ObjectPool> pool;
};

class ObjectPool : public engine::Component {
public:
    // The template, usually an inactive child of the pool; SetPrefab when it lives elsewhere.
    engine::OptionalRef<engine::GameObject> prefab;
    int initialSize = 0;  // objects made on the first frame

    void SetPrefab(engine::GameObject* object) { prefab.Bind(object); }

    // Active; null (logged) without a template.
    engine::GameObject* GetObject();
    // Deactivated and put back, once.
    void ReturnObject(engine::GameObject* object);
    // Returns every active object of this pool below it.
    void Reset();
    int FreeCount() const { return int(instances.size()); }

    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::GameObject* CreateInstance();

    std::vector<engine::Handle<engine::GameObject>> instances;  // free, newest last
};
