#pragma once
// The strategy-"A" envelope's texts from the red-packet text table, by key, in the device's
// language; "{0}" in a text stands for the value the caller fills in.
#include <string>
#include <string_view>

namespace vumo::cashRedPacket::RedEnvelopeTexts {

// The text of `key`; "String not found!" for an unknown key or without the table.
std::string Get(std::string_view key);
// The same with its "{0}" filled with `value`.
std::string Get(std::string_view key, std::string_view value);

}  // namespace vumo::cashRedPacket::RedEnvelopeTexts
