/*
 * Holds one Java argument or result in a std::variant whose first alternative is monostate, so a
 * default-constructed value is null. Reading goes through the typed accessors, and the As template
 * picks one of them at compile time.
 */
#pragma once
// A value crossing the Java bridge: nothing, a primitive, a string, an object or a proxy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Forward declarations are enough for the shared pointers below, and they avoid an include cycle,
// since AndroidJavaProxy.h includes this header.
class AndroidJavaObject;
class AndroidJavaProxy;
using JavaObjectPtr = std::shared_ptr<AndroidJavaObject>;
using JavaProxyPtr = std::shared_ptr<AndroidJavaProxy>;

using JavaVariant = std::variant<std::monostate, bool, int, int64_t, float, double, std::string,
                                 JavaObjectPtr, JavaProxyPtr>;

class JavaValue : public JavaVariant {
public:
    using JavaVariant::JavaVariant;
    JavaValue() = default;
    // The text must not be null, because a std::string is built from it.
    JavaValue(const char* text) : JavaVariant(std::string(text)) {}
    JavaValue(std::string_view text) : JavaVariant(std::string(text)) {}

    bool IsNull() const;
    // Numbers convert among themselves; anything else answers the zero of the type.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    // Empty unless the value is a string.
    std::string AsString() const;
    JavaObjectPtr AsObject() const;
    JavaProxyPtr AsProxy() const;

    // Lets generic code name the wanted type: As<float>() on a held int 3 gives 3.0f. A type
    // outside the list stops compilation, and the assert depends on T so that it fires only when
    // such a type is used.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, bool>)
            return AsBool();
        else if constexpr (std::is_same_v<T, int>)
            return AsInt();
        else if constexpr (std::is_same_v<T, int64_t>)
            return AsLong();
        else if constexpr (std::is_same_v<T, float>)
            return AsFloat();
        else if constexpr (std::is_same_v<T, double>)
            return AsDouble();
        else if constexpr (std::is_same_v<T, std::string>)
            return AsString();
        else if constexpr (std::is_same_v<T, JavaObjectPtr>)
            return AsObject();
        else if constexpr (std::is_same_v<T, JavaProxyPtr>)
            return AsProxy();
        else if constexpr (std::is_same_v<T, JavaValue>)
            return *this;
        else
            static_assert(sizeof(T) == 0, "not a type the Java bridge carries");
    }
};

}  // namespace engine
