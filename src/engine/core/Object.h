#pragma once
// Base of every engine object (game objects and components).
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const Lifetime& GetLifetime() const { return lifetime_; }
    // True once destruction has been asked for (it applies at the end of the frame).
    bool IsDestroying() const { return destroying_; }
    uint64_t InstanceId() const { return id_; }

protected:
    friend class Engine;
    friend class GameObject;
    Lifetime lifetime_;
    bool destroying_ = false;
    uint64_t id_ = NextId();

private:
    static uint64_t NextId();
};

// Asks for destruction at the end of the frame (game object or component); null is ignored.
void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace engine
