#pragma once
// A character encoding by name, for hashing or writing text in bytes other than UTF-8 (the
// names are the platform converter's: "UTF-16LE", "GBK", ...).
#include <optional>
#include <string>
#include <string_view>

namespace VumoGames::Utils {

class TextEncoding {
public:
    explicit TextEncoding(std::string name) : name_(std::move(name)) {}

    static TextEncoding UTF8() { return TextEncoding("UTF-8"); }
    static TextEncoding Unicode() { return TextEncoding("UTF-16LE"); }  // no byte order mark
    static TextEncoding BigEndianUnicode() { return TextEncoding("UTF-16BE"); }
    static TextEncoding UTF32() { return TextEncoding("UTF-32LE"); }
    static TextEncoding ASCII() { return TextEncoding("ASCII"); }
    static TextEncoding GBK() { return TextEncoding("GBK"); }

    const std::string& Name() const { return name_; }
    // The UTF-8 text in this encoding; none (logged) for an unknown encoding, for text it
    // cannot represent and for text that is not UTF-8.
    std::optional<std::string> GetBytes(std::string_view utf8) const;

private:
    std::string name_;
};

}  // namespace VumoGames::Utils
