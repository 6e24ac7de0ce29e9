/*
 * Finds a component's registered name through its dynamic type, so derived classes needn't
 * override anything.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/ComponentFactory.h"

namespace engine {

Component::~Component() = default;

std::string_view Component::TypeName() const {
    return ComponentFactory::NameOf(typeid(*this));
}

}  // namespace engine
