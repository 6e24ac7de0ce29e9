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
    // Built by appending: GCC 12 misreads in-place replaces here as overlapping copies.
    std::string_view in = typename_detail::QualifiedTypeName<T>();
    std::string out;
    out.reserve(in.size());
    while (!in.empty()) {
        // Unnamed namespaces add nothing a reader could use.
        bool unnamed = false;
        for (std::string_view skip : {"{anonymous}::", "(anonymous namespace)::"})
            if (in.starts_with(skip)) {
                in.remove_prefix(skip.size());
                unnamed = true;
                break;
            }
        if (unnamed) continue;
        if (in.starts_with("::")) {
            out += '.';
            in.remove_prefix(2);
        } else {
            out += in.front();
            in.remove_prefix(1);
        }
    }
    return out;
}
