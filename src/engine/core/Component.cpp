#include "engine/core/Component.h"

#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() = default;

RectTransform& Component::transform() const {
    return gameObject_->transform();
}

std::string_view Component::TypeName() const {
    return ComponentFactory::NameOf(typeid(*this));
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) return;
    if (value) {
        onEnableCalled_ = true;
        Engine::Get().ComponentEnabled(this);
        OnEnable();
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        Engine::Get().ComponentDisabled(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name, SourceLocation where) {
    if (!routine.Valid()) return {};
    if (name.empty())
        name = std::string(where.function_name()) + " (" + where.file_name() + ":" +
               std::to_string(where.line()) + ")";
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) {
        Log::Warning("Routine " + name + " not started: its object " +
                     (gameObject_ ? gameObject_->Path() : std::string("?")) + " is inactive");
        return {};
    }
    return Engine::Get().StartRoutine(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && Engine::Exists()) Engine::Get().StopRoutine(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (Engine::Exists()) Engine::Get().StopRoutinesOf(this);
}

}  // namespace engine
