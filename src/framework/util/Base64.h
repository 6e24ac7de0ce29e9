#pragma once
// Standard Base64 (with padding) of bytes, and back.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes);
std::string Encode(std::string_view bytes);
// None for text that is not padded Base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace Base64
