#include "cashRedPacket/core/GlobalObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"

namespace vumo::cashRedPacket::redpacket_detail {

engine::GameObject* GameManagers() {
    if (!engine::Engine::Exists()) return nullptr;
    if (engine::GameObject* found = engine::GameObject::Find("GameManagers")) return found;
    engine::GameObject* made = engine::GameObject::Create("GameManagers");
    engine::DontDestroyOnLoad(made);
    return made;
}

engine::GameObject* InstantiateLayout(std::string_view name, engine::GameObject* parent) {
    if (!parent) return nullptr;
    return engine::Layout::Instantiate(name, parent);
}

void DiscardLayout(engine::GameObject* copy) {
    if (copy) engine::Destroy(copy);
}

void LogLayoutMissing(std::string_view typeName) {
    engine::Log::Error(std::string("GlobalObject: the layout of ") + std::string(typeName) +
                       " was not found");
}

}  // namespace vumo::cashRedPacket::redpacket_detail
