#pragma once
// Components: behaviour attached to a game object, called by the engine through its life cycle.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/SourceLocation.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& transform() const;
    // The name the component type was registered under ("" when it was never registered).
    std::string_view TypeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Life cycle: called only while the object is active in the hierarchy (Awake at the first
    // activation, Start before the first Update, OnDestroy when destroyed after an Awake).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A named message (GameObject::SendMessage); true when this component handles it.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {
        return false;
    }
    // Lists the fields that layouts set and clones copy.
    virtual void Reflect(FieldVisitor&) {}
    // Called on a freshly loaded or cloned component once every object reference is resolved.
    virtual void OnAfterLoad() {}

    // Runs the routine's first segment at once; it ends with this component or when the
    // object is deactivated. An exception inside it is logged with `name` (or where it started).
    RoutineHandle StartRoutine(Routine routine, std::string name = {},
                               SourceLocation where = SourceLocation::current());
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // currently counted as enabled (between OnEnable and OnDisable)
    int activeSlot_ = -1;          // index in the engine's list of enabled components
};

}  // namespace engine
