/*
 * Resolves a layout name to its prefixed path and reports the result through a callback before
 * returning.
 */
#include "framework/ui/ResourcesMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace vumo::uiframework {

void ResourcesMgr::LoadAsset(std::string_view name, const LoadCallback& callback) {
    std::string path = engine::Str(loadExtraPath, name);
    std::optional<std::string> found;
    // The extension is used only for this check; the callback receives the path without it.
    if (engine::Resources::Exists(path + ".layout"))
        found = path;
    else
        engine::Log::Error(engine::Str("ResourcesMgr: layout not found: ", path));
    if (callback) callback(found);
}

}  // namespace vumo::uiframework
