/*
 * Holds the parts of the singleton template that do not depend on its type. Instance() searches
 * the roots gathered here before it creates an object, and both creating and waking an instance
 * keep its root across scene loads.
 */
#include "framework/runtime/SingletonBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace singleton_detail {

std::vector<engine::GameObject*> LoadedRoots() {
    std::vector<engine::GameObject*> roots;
    if (!engine::Engine::Exists()) return roots;
    auto& scenes = engine::Engine::Get().Scenes();
    // The active scene goes first, and the template takes the first match, so a component there
    // wins over one among the kept objects.
    for (auto& r : scenes.ActiveScene().roots()) roots.push_back(r.get());
    for (auto& r : scenes.PersistentScene().roots()) roots.push_back(r.get());
    return roots;
}

bool EngineRunning() {
    return engine::Engine::Exists();
}

void KeepAcrossLoads(engine::GameObject& object) {
    // Climbs to the topmost parent: for C under B under A, A is what is kept.
    engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
}

void LogCreate(std::string_view typeName) {
    engine::Log::Info(engine::Format("Create singleton object: {0}", typeName));
}

void LogCreateFailed(std::string_view typeName) {
    engine::Log::Warning(engine::Str("Can't find singleton object: ", typeName));
    engine::Log::Error(engine::Str("Can't create singleton object: ", typeName));
}

}  // namespace singleton_detail
