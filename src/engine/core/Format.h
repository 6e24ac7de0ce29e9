#pragma once
// Text formatting in the notation the game's texts use: "{0}" composite formatting with the
// specifiers "F1"/"F2", "D2", "n0", "#.##", and shortest round-trip numbers. Locale-independent.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of Format, kept as its kind and value.
struct FormatArg {
    enum class Kind { Int, Float, Double, Text } kind;
    int64_t i = 0;
    double d = 0;
    std::string_view s;
    FormatArg(std::string_view v) : kind(Kind::Text), s(v) {}
    FormatArg(const std::string& v) : kind(Kind::Text), s(v) {}
    FormatArg(const char* v) : kind(Kind::Text), s(v) {}
    FormatArg(bool v) : kind(Kind::Text), s(v ? "True" : "False") {}
    FormatArg(float v) : kind(Kind::Float), d(v) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T v)
        : kind(Kind::Int), i(int64_t(v)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T v) : kind(Kind::Int), i(int64_t(v)) {}
};

// Shortest text that reads back to the same value ("0.1" for 0.1f, "3" for 3.0).
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(int64_t v) {
    return std::to_string(v);
}

// Formats one value with a specifier such as "F2", "D2", "n0", "#.##"; empty means shortest.
std::string FormatValue(const FormatArg& arg, std::string_view specifier);

std::string FormatArgs(std::string_view fmt, const std::vector<FormatArg>& args);

// "{0} of {1:F1}" style formatting; "{{" and "}}" are literal braces. A missing argument
// leaves its placeholder as it stands.
template <class... A>
std::string Format(std::string_view fmt, const A&... args) {
    return FormatArgs(fmt, std::vector<FormatArg>{FormatArg(args)...});
}

// Concatenates anything Format accepts, for log lines.
template <class... A>
std::string Str(const A&... args) {
    std::string out;
    ((out += FormatValue(FormatArg(args), {})), ...);
    return out;
}

// Locale-independent parsing; false when the whole text is not a number.
bool ParseInt(std::string_view text, int64_t& out);
bool ParseInt(std::string_view text, int& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseFloat(std::string_view text, float& out);

}  // namespace engine
