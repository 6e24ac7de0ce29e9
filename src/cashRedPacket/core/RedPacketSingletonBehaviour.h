#pragma once
// The red-packet module's singleton component. Instance() takes the one in the scene or makes
// "(singleton) <full class name>", kept across scene loads. Once a component of the kind has
// been destroyed no new one is made (the application is shutting down) until another is
// created; a new engine run starts afresh. Main thread; the lock lets a component's Awake ask
// for the instance while it is being made.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "framework/util/TypeName.h"

namespace vumo::cashRedPacket {

namespace redpacket_detail {
uint64_t EngineRun();  // 0 without an engine
engine::GameObject* CreateKeptObject(const std::string& name);
void LogQuitting(const std::string& typeName);
void LogDuplicates();
}  // namespace redpacket_detail

template <class T>
class RedPacketSingletonBehaviour : public engine::Component {
public:
    RedPacketSingletonBehaviour() { applicationIsQuitting = false; }
    ~RedPacketSingletonBehaviour() override {
        applicationIsQuitting = true;
        quittingRun = redpacket_detail::EngineRun();
    }

    static T* Instance() {
        if (applicationIsQuitting && quittingRun == redpacket_detail::EngineRun()) {
            redpacket_detail::LogQuitting(FullTypeNameOf<T>());
            return nullptr;
        }
        std::lock_guard guard(lock);
        if (T* held = instance.Get()) return held;
        std::vector<T*> found;
        for (engine::GameObject* root : singleton_detail::LoadedRoots())
            for (T* t : root->GetComponentsInChildren<T>()) found.push_back(t);
        if (!found.empty()) {
            instance.Publish(found.front());
            if (found.size() > 1) redpacket_detail::LogDuplicates();
            return found.front();
        }
        if (!singleton_detail::EngineRunning()) return nullptr;
        engine::GameObject* object =
            redpacket_detail::CreateKeptObject("(singleton) " + FullTypeNameOf<T>());
        T* created = object->AddComponent<T>();
        instance.Publish(created);
        return created;
    }

private:
    static inline PublishedInstance<T> instance;
    static inline std::recursive_mutex lock;
    static inline bool applicationIsQuitting = false;
    static inline uint64_t quittingRun = 0;  // the engine run in which the flag was set
};

}  // namespace vumo::cashRedPacket
