/*
 * Reads a JavaValue back as a C++ type by testing which alternative the variant holds. A
 * mismatched read yields an empty or zero result and does not throw.
 */
#include "engine/android/JavaValue.h"

namespace engine {
namespace {

// Visits the held alternative and casts it to N, so a double 2.9 read as int gives 2.
template <class N>
N Number(const JavaVariant& v) {
    return std::visit(
        [](const auto& x) -> N {
            using X = std::decay_t<decltype(x)>;
            // C++ counts bool as arithmetic, so it is excluded by name: a held true reads as 0
            // through AsInt.
            if constexpr (std::is_arithmetic_v<X> && !std::is_same_v<X, bool>)
                return N(x);
            else
                return N{};
        },
        v);
}

}  // namespace

bool JavaValue::IsNull() const {
    if (std::holds_alternative<std::monostate>(*this)) return true;
    // An empty shared pointer counts as null just like monostate does.
    if (auto* o = std::get_if<JavaObjectPtr>(this)) return !*o;
    if (auto* p = std::get_if<JavaProxyPtr>(this)) return !*p;
    return false;
}

bool JavaValue::AsBool() const {
    auto* b = std::get_if<bool>(this);
    return b && *b;
}
int JavaValue::AsInt() const {
    return Number<int>(*this);
}
int64_t JavaValue::AsLong() const {
    return Number<int64_t>(*this);
}
float JavaValue::AsFloat() const {
    return Number<float>(*this);
}
double JavaValue::AsDouble() const {
    return Number<double>(*this);
}

std::string JavaValue::AsString() const {
    auto* s = std::get_if<std::string>(this);
    return s ? *s : std::string();
}
JavaObjectPtr JavaValue::AsObject() const {
    auto* o = std::get_if<JavaObjectPtr>(this);
    return o ? *o : nullptr;
}
JavaProxyPtr JavaValue::AsProxy() const {
    auto* p = std::get_if<JavaProxyPtr>(this);
    return p ? *p : nullptr;
}

}  // namespace engine
