#pragma once
// HTTP header lists: kept in the order given, duplicates allowed, names matched case-blind.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The first header named `name`, or null.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name);

}  // namespace engine
