/*
 * Asks the engine for its persistent data directory on the first call and answers later calls from
 * the kept copy.
 */
#include "framework/runtime/PersistentDataPath.h"

#include "engine/resources/Application.h"

PersistentDataPath& PersistentDataPath::Instance() {
    static PersistentDataPath instance;
    return instance;
}

std::string PersistentDataPath::Path() {
    if (!path_) path_ = engine::Application::persistentDataPath();
    return *path_;
}
