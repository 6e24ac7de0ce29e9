#pragma once
// Class names at compile time, without RTTI mangling: "LoadManager" and, with its namespaces,
// "VumoGames.Config.GameConfig" (the dotted form the game's store keys and type lookup use).
#include <initializer_list>
#include <string>
#include <string_view>

namespace typename_detail {

template <class T>
constexpr std::string_view QualifiedTypeName() {
    // GCC: "... [with T = ns::Name; ...]"; Clang: "... [T = ns::Name]".
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr size_t begin = pretty.find(marker) + marker.size();
    constexpr size_t end = pretty.find_first_of(";]", begin);
    return pretty.substr(begin, end - begin);
}

}  // namespace typename_detail

// The class name without namespaces ("LoadManager"; template arguments are kept).
template <class T>
constexpr std::string_view TypeNameOf() {
    constexpr std::string_view full = typename_detail::QualifiedTypeName<T>();
    constexpr size_t angle = full.find('<');
    constexpr size_t scope = full.substr(0, angle).rfind("::");
    return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

// The class name with its namespaces joined by dots ("GameNet.GCData_Rank").
template <class T>
std::string FullTypeNameOf() {
    std::string out(typename_detail::QualifiedTypeName<T>());
    // Unnamed namespaces add nothing a reader could use.
    for (std::string_view unnamed : {"{anonymous}::", "(anonymous namespace)::"})
        for (size_t at = out.find(unnamed); at != std::string::npos; at = out.find(unnamed))
            out.erase(at, unnamed.size());
    // Copied rather than replaced in place: GCC 12 misreads the in-place form as overlapping.
    std::string dotted;
    dotted.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ':' && i + 1 < out.size() && out[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += out[i];
        }
    }
    return dotted;
}
