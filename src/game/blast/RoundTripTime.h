#pragma once
// Date-times stored as text in the round-trip form: local time with seven fractional digits
// and the zone offset, "2024-05-01T12:34:56.1230000+08:00".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace blast {

std::string FormatRoundTrip(int64_t ms);
// Also reads "Z" and texts without an offset (taken as local time); nullopt when it cannot.
std::optional<int64_t> ParseRoundTrip(std::string_view text);

}  // namespace blast
