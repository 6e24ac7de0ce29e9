#pragma once
// Finds window layouts in the resource store, under a prefix the red-packet module sets ("UI/").
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/MonoSingleton.h"

namespace vumo::uiframework {

class ResourcesMgr : public MonoSingleton<ResourcesMgr> {
public:
    // The layout's resource path, or none (logged with its name) when it does not exist.
    using LoadCallback = std::function<void(const std::optional<std::string>& layoutPath)>;

    std::string loadExtraPath;

    // Calls `callback` at once with loadExtraPath + name.
    void LoadAsset(std::string_view name, const LoadCallback& callback);
    void SetLoadExtraPath(std::string path) { loadExtraPath = std::move(path); }
};

}  // namespace vumo::uiframework
