/*
 * Non-template helpers for MonoSingleton, which keep the engine and logging headers out of the
 * template's header.
 */
#include "framework/ui/MonoSingleton.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace vumo::uiframework::mono_detail {

engine::GameObject* FrameworkRoot() {
    if (!engine::Engine::Exists()) return nullptr;
    engine::GameObject* root = engine::GameObject::Find("UIFramework");
    if (!root) root = engine::GameObject::Create("UIFramework");
    // Applied to a root that was found as well as to a new one, so singletons created under either
    // survive scene loads.
    singleton_detail::KeepAcrossLoads(*root);
    return root;
}

void LogNoEngine(std::string_view typeName) {
    engine::Log::Error(engine::Str("Can't create singleton object without an engine: ", typeName));
}

void DestroyObject(engine::GameObject& object) {
    engine::Destroy(&object);
}

}  // namespace vumo::uiframework::mono_detail
