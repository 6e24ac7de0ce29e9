#pragma once
// Field reflection: a component lists its serialisable fields once in Reflect(); layout loading,
// cloning and layout validation all walk that list.
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class AnimationCurve;
class RefSlot;
class RefListSlot;

// A reference to an object of the same layout, written as its path from the layout root
// ("" is the root itself, "Panel/OkButton" a descendant). Resolved once the tree is built.
struct ObjectRef {
    std::string path;
    GameObject* target = nullptr;  // valid while the referring component lives (same tree)
    GameObject* Get() const { return target; }
    template <class T>
    T* Get() const;  // component of the target, defined in GameObject.h
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, double& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vec2& v) = 0;
    virtual void Field(const char* name, Vec3& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, Rect& v) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    virtual void Field(const char* name, std::vector<Vec2>& v) = 0;
    virtual void Field(const char* name, ObjectRef& v) = 0;
    virtual void Field(const char* name, std::vector<ObjectRef>& v) = 0;
    // Typed references (engine/core/Ref.h).
    virtual void Field(const char* name, RefSlot& v) = 0;
    virtual void Field(const char* name, RefListSlot& v) = 0;
    virtual void Field(const char* name, AnimationCurve& v) = 0;
    // An enum written by name (names[i] is value i); numbers are read too.
    virtual void EnumField(const char* name, int& v, std::span<const char* const> names) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& v, std::span<const char* const> names) {
        int i = int(v);
        EnumField(name, i, names);
        v = E(i);
    }
};

}  // namespace engine
