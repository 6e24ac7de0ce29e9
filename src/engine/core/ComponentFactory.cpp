/*
 * Keeps two maps that Register fills together: name to creator, read by Create and Has, and type
 * to name, read by NameOf.
 */
#include "engine/core/ComponentFactory.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::ComponentFactory {
namespace {
struct Registry {
    // The transparent comparator lets lookups take a string_view without building a string.
    std::map<std::string, Creator, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};
Registry& R() {
    // Built on the first call, so static initializers can register too.
    static Registry r;
    return r;
}
}  // namespace

void Register(std::string name, std::type_index type, Creator create) {
    // Copied here first, because the next line moves `name` away.
    R().names[type] = name;
    R().byName[std::move(name)] = std::move(create);
}

std::unique_ptr<Component> Create(std::string_view name) {
    auto it = R().byName.find(name);
    if (it == R().byName.end()) {
        Log::Error("Unknown component type: " + std::string(name));
        return nullptr;
    }
    return it->second();
}

bool Has(std::string_view name) {
    return R().byName.contains(name);
}

std::string_view NameOf(std::type_index type) {
    auto it = R().names.find(type);
    return it == R().names.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace engine::ComponentFactory
