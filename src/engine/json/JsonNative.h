#pragma once
// The JSON library behind the opaque JSON types, for code of this module and the few places
// that need the library itself: node casts and the lenient conversions records and dynamic
// values share.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json_detail {

// The opaque nodes of JsonMapper.h, which this file dresses as the library's types.
struct In;
struct Out;

// Reading uses the sorted tree (fast lookups, linear parsing); writing the ordered one, which
// keeps fields in declaration order.
using InJson = nlohmann::json;
using OutJson = nlohmann::ordered_json;

inline const InJson& J(const In& n) {
    return reinterpret_cast<const InJson&>(n);
}
inline OutJson& J(Out& n) {
    return reinterpret_cast<OutJson&>(n);
}
inline const In& AsIn(const InJson& j) {
    return reinterpret_cast<const In&>(j);
}
inline Out& AsOut(OutJson& j) {
    return reinterpret_cast<Out&>(j);
}

// Never throws on text that is not valid UTF-8.
inline std::string Dump(const InJson& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
inline std::string Dump(const OutJson& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses without throwing past this call; the parser's message goes to the log.
bool Parse(std::string_view text, InJson& out, std::string_view what);

// Lenient conversions: Skip means "keep the default quietly" (null, or an empty string where a
// number belongs, as loosely typed servers send), Wrong means "keep it and say so".
enum class Got { Ok, Skip, Wrong };
Got ToInteger(const InJson& j, int64_t& v);
Got ToDouble(const InJson& j, double& v);
Got ToBool(const InJson& j, bool& v);
Got ToString(const InJson& j, std::string& v);

}  // namespace engine::json_detail
