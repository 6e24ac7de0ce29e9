/*
 * The non-template half of the singleton component: the run number that dates its quitting flag,
 * the kept object it is placed on and its two log lines.
 */
#include "cashRedPacket/core/RedPacketSingletonBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace vumo::cashRedPacket::redpacket_detail {

// The flag blocks Instance() only while this number equals the stored one: set in generation 3, it
// no longer counts in generation 4.
uint64_t EngineRun() {
    return engine::Engine::Exists() ? engine::Engine::Generation() : 0;
}

engine::GameObject* CreateKeptObject(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object;
}

void LogQuitting(const std::string& typeName) {
    engine::Log::Warning("[Singleton] Instance '" + typeName +
                         "' already destroyed on application quit. Won't create again - "
                         "returning null.");
}

void LogDuplicates() {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 "
        "singleton! Reopening the scene might fix it.");
}

}  // namespace vumo::cashRedPacket::redpacket_detail
