/*
 * Stamps each request with its creation time and derives the reply's name and the URL path from
 * the class name.
 */
#include "net/CGData.h"

#include <cctype>

#include "framework/util/GameUtils.h"

namespace GameNet {

CGData::CGData() : time(VumoGames::Utils::GameUtils::CurrentTimeMillis()) {}

std::string CGData::ReplyTypeName() const {
    std::string name(ClassName());
    if (size_t at = name.find("CGData"); at != std::string::npos) name.replace(at, 6, "GCData");
    return name;
}

std::string CGData::Path() const {
    std::string name = ReplyTypeName();
    // CGData_Next_Pass gives "_Next_Pass" and then "/next/pass"; a name without an underscore
    // gives an empty path.
    size_t underscore = name.find('_');
    if (underscore == std::string::npos) return {};
    std::string path = name.substr(underscore);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : path) c = c == '_' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

}  // namespace GameNet
