#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {

uint64_t Object::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

void Destroy(Object* object) {
    if (object && !object->IsDestroying() && Engine::Exists()) Engine::Get().QueueDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (object && Engine::Exists()) Engine::Get().DestroyNow(object);
}

}  // namespace engine
