#pragma once
// The strategy-"A" envelope's texts by localisation key, in Chinese and in English: "XXX" in a
// text stands for the value the caller fills in. Kept together so the red-packet text table
// can take them over key by key.
#include <string>
#include <string_view>

namespace vumo::cashRedPacket::RedEnvelopeTexts {

// The text of `key` for a Chinese (`cn`) or other device; "String not found!" for an unknown
// key.
std::string Get(std::string_view key, bool cn);
// The same with every "XXX" replaced by `xxx`.
std::string Get(std::string_view key, std::string_view xxx, bool cn);

}  // namespace vumo::cashRedPacket::RedEnvelopeTexts
