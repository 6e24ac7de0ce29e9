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
    constexpr std::string_view name = typename_detail::QualifiedTypeName<T>();
    // Built by appending: rewriting the text in place makes -O3 see overlapping copies.
    std::string out;
    out.reserve(name.size());
    for (size_t at = 0; at < name.size();) {
        std::string_view rest = name.substr(at);
        // Unnamed namespaces add nothing a reader could use.
        bool skipped = false;
        for (std::string_view unnamed : {"{anonymous}::", "(anonymous namespace)::"})
            if (rest.starts_with(unnamed)) {
                at += unnamed.size();
                skipped = true;
                break;
            }
        if (skipped) continue;
        if (rest.starts_with("::")) {
            out += '.';
            at += 2;
        } else {
            out += name[at++];
        }
    }
    return out;
}
