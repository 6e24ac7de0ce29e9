#pragma once
// The window framework's singleton component: one instance of T, kept in a static handle (so
// it reads as none once its object is destroyed). Asking for it when there is none takes a T
// from the loaded scenes or creates an object named after T under the persistent object
// "UIFramework". A second T destroys its own object. Main thread only.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "framework/util/TypeName.h"

namespace vumo::uiframework {

namespace mono_detail {
// "UIFramework": found by name or created, and kept across scene loads; null without an engine.
engine::GameObject* FrameworkRoot();
void LogNoEngine(std::string_view typeName);
void DestroyObject(engine::GameObject& object);
}  // namespace mono_detail

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* GetInstance() {
        if (T* held = Held()) return held;
        for (engine::GameObject* root : singleton_detail::LoadedRoots())
            if (T* found = root->GetComponentInChildren<T>()) {
                instance_.Publish(found);
                return found;
            }
        engine::GameObject* parent = mono_detail::FrameworkRoot();
        if (!parent) {
            mono_detail::LogNoEngine(TypeNameOf<T>());
            return nullptr;
        }
        engine::GameObject* object =
            engine::GameObject::Create(std::string(TypeNameOf<T>()), parent);
        T* created = object->AddComponent<T>();
        if (!Held()) instance_.Publish(created);
        return Held();
    }
    static bool HasInstance() { return Held() != nullptr; }
    // The instance when there is one, without creating it.
    static T* Peek() { return Held(); }
    static void DestroyInstance() {
        if (T* held = Held()) mono_detail::DestroyObject(held->gameObject());
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* held = Held();
        if (held && held != self) {
            mono_detail::DestroyObject(gameObject());
            return;
        }
        if (!held) instance_.Publish(self);
        singleton_detail::KeepAcrossLoads(gameObject());
        Init();
    }
    void OnDestroy() override { instance_.Withdraw(static_cast<T*>(this)); }

protected:
    virtual void Init() {}

private:
    static T* Held() {
        T* p = instance_.Get();
        return p && !p->IsDestroying() && !p->gameObject().IsDestroying() ? p : nullptr;
    }
    static inline PublishedInstance<T> instance_;
};

}  // namespace vumo::uiframework
