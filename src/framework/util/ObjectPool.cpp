/*
 * Keeps free copies of the template as a stack of handles: GetObject pops and activates one or
 * clones a new one, and ReturnObject deactivates it and pushes it back. Copies in use are not
 * listed; Reset finds them by the PooledObject mark that CreateInstance adds.
 */
#include "framework/util/ObjectPool.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"

void ObjectPool::Reflect(engine::FieldVisitor& v) {
    v.Field("prefab", prefab);
    v.Field("initialSize", initialSize);
}

void ObjectPool::Start() {
    for (int i = 0; i < initialSize; ++i) {
        engine::GameObject* made = CreateInstance();
        if (!made) break;
        made->SetActive(false);
        instances.emplace_back(made);
    }
}

engine::GameObject* ObjectPool::CreateInstance() {
    engine::GameObject* source = prefab.Get();
    if (!source) {
        engine::Log::Error(engine::Str("ObjectPool ", gameObject().Path(), ": no template"));
        return nullptr;
    }
    engine::GameObject* made = engine::Layout::Clone(*source, &gameObject());
    if (!made) return nullptr;
    made->AddComponent<PooledObject>()->pool = engine::Handle<ObjectPool>(this);
    return made;
}

engine::GameObject* ObjectPool::GetObject() {
    engine::GameObject* object = nullptr;
    // Drops handles whose copy has been destroyed or is being destroyed. With A, B, C free and C
    // gone, B comes out.
    while (!object && !instances.empty()) {
        object = instances.back().Get();
        instances.pop_back();
        if (object && object->IsDestroying()) object = nullptr;
    }
    if (!object) object = CreateInstance();
    if (object) object->SetActive(true);
    return object;
}

void ObjectPool::ReturnObject(engine::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    // A second handle to the same copy would let two GetObject calls hand out one object.
    bool held = std::any_of(instances.begin(), instances.end(),
                            [object](const auto& h) { return h.Get() == object; });
    if (!held) instances.emplace_back(object);
}

void ObjectPool::Reset() {
    // Compares the mark because copies of another pool may also lie below this object.
    for (PooledObject* pooled : gameObject().GetComponentsInChildren<PooledObject>())
        if (pooled->pool.Get() == this) ReturnObject(&pooled->gameObject());
}
