#pragma once
// Base of the game's manager components. The first instance is kept and survives scene loads;
// a later duplicate removes its own component; asking for the instance when there is none
// takes an existing one from the loaded scenes or creates an object named after the class.
// Main thread only.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/util/TypeName.h"

namespace singleton_detail {
// Roots of the active scene and of the objects kept across loads (none without an engine).
std::vector<engine::GameObject*> LoadedRoots();
bool EngineRunning();
// Keeps the root of `object` across scene loads.
void KeepAcrossLoads(engine::GameObject& object);
void LogCreate(std::string_view typeName);
void LogCreateFailed(std::string_view typeName);
}  // namespace singleton_detail

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() {
        if (T* held = Held()) return held;
        for (engine::GameObject* root : singleton_detail::LoadedRoots())
            if (T* found = root->GetComponentInChildren<T>()) {
                instance_.Publish(found);
                return found;
            }
        if (!singleton_detail::EngineRunning()) {
            singleton_detail::LogCreateFailed(TypeNameOf<T>());
            return nullptr;
        }
        singleton_detail::LogCreate(TypeNameOf<T>());
        engine::GameObject* object = engine::GameObject::Create(std::string(TypeNameOf<T>()));
        singleton_detail::KeepAcrossLoads(*object);
        T* created = object->AddComponent<T>();
        // An inactive parent scene would leave Awake for later; the new component is the one.
        if (!Held()) instance_.Publish(created);
        return created;
    }
    static bool IsInstantiated() { return Held() != nullptr; }

    // Keeps this component's object (its root, with everything under it) across scene loads.
    void DontDestroyOnLoad() { singleton_detail::KeepAcrossLoads(gameObject()); }

    void Awake() final {
        T* self = static_cast<T*>(this);
        T* held = Held();
        if (!held) {
            instance_.Publish(self);
            DontDestroyOnLoad();
        } else if (held != self) {
            engine::Destroy(this);
            return;
        }
        AwakeValidly();
    }

protected:
    // Runs once, on the instance that is kept, when it wakes.
    virtual void AwakeValidly() {}

private:
    // A component on its way out no longer counts as the instance.
    static T* Held() {
        T* p = instance_.Get();
        return p && !p->IsDestroying() ? p : nullptr;
    }
    static inline PublishedInstance<T> instance_;
};
