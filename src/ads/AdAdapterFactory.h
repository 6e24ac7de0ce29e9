#pragma once
// Ad adapters created by class name: the source's ad id with its first letter upper-cased and
// "AdAdapter" appended ("debug" -> "DebugAdAdapter"). The desktop build carries only the debug
// adapter; network adapters register here under their class names.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/IAdAdapter.h"

namespace VumoGames::ad {

class AdAdapterFactory {
public:
    using Creator = std::function<std::unique_ptr<IAdAdapter>()>;

    // Replaces any creator of the same name; an empty creator removes it.
    static void Register(const std::string& className, Creator creator);
    // Null when no class has that name.
    static std::unique_ptr<IAdAdapter> Create(std::string_view className);
    static std::string ClassNameFor(std::string_view adID);
};

}  // namespace VumoGames::ad
