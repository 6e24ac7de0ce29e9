#pragma once
// Component types registered by name, so layouts can name them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

namespace ComponentFactory {
using Creator = std::function<std::unique_ptr<Component>()>;
void Register(std::string name, std::type_index type, Creator create);
template <class T>
void Register(std::string name) {
    Register(std::move(name), typeid(T),
             []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}
// Null (and a log line) for an unknown name.
std::unique_ptr<Component> Create(std::string_view name);
bool Has(std::string_view name);
std::string_view NameOf(std::type_index type);
}  // namespace ComponentFactory

}  // namespace engine
