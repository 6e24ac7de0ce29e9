#pragma once
// Records to and from JSON. A record lists its fields once, and the same list reads and writes:
//   struct Reply { int result = 0; std::string msg; std::vector<Item> items;
//       void Map(engine::JsonMapper& m) { m("result", result); m("msg", msg); m("items", items); }
//   };
// A derived record maps its base first. Reading is lenient, as loosely typed servers need:
// numbers in strings convert, null and missing keys keep the defaults, wrong types are
// logged with their path and skipped. The JSON library stays behind this header.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class JsonMapper;
class JsonValue;  // engine/json/JsonValue.h

namespace json_detail {

struct In;   // a parsed node being read
struct Out;  // a node being written

// Where a value sits in the document, for messages; links live on the stack while mapping.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    size_t index = size_t(-1);  // set for array elements
};

template <class T>
concept Record = requires(T& t, JsonMapper& m) {
    t.Map(m);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

// Reading primitives.
bool IsNull(const In& n);
bool IsObject(const In& n);
bool IsArray(const In& n);
size_t ArraySize(const In& n);
const In& Element(const In& n, size_t i);
const In* Member(const In& n, std::string_view key);
void ForEachMember(const In& n, void (*fn)(void*, std::string_view, const In&), void* ctx);
void Mismatch(const In& n, const Path& p, std::string_view expected);
void ReadBool(const In& n, bool& v, const Path& p);
bool ReadInteger(const In& n, int64_t& v, const Path& p);
bool ReadUnsigned(const In& n, uint64_t& v, const Path& p);
void ReadDouble(const In& n, double& v, const Path& p);
void ReadFloat(const In& n, float& v, const Path& p);
void ReadString(const In& n, std::string& v, const Path& p);
void ReadDynamic(const In& n, JsonValue& v);
// Calls fn with the document held in a string node (or the node itself when it is already
// structured); false when the text is no JSON.
bool ReadEmbedded(const In& n, const Path& p, void (*fn)(void*, const In&, const Path&), void* ctx);
bool ReadDocument(std::string_view text, bool (*fn)(void*, const In&), void* ctx);

// Writing primitives.
void MakeObject(Out& n);
void MakeArray(Out& n, size_t reserve);
Out& Add(Out& object, std::string_view key);  // references stay valid until the next Add
Out& Append(Out& array);                      // and until the next Append
void WriteBool(Out& n, bool v);
void WriteInteger(Out& n, int64_t v);
void WriteUnsigned(Out& n, uint64_t v);
void WriteDouble(Out& n, double v);
void WriteFloat(Out& n, float v);
void WriteString(Out& n, std::string_view v);
void WriteDynamic(Out& n, const JsonValue& v);
void WriteEmbedded(Out& n, void (*fn)(const void*, Out&), const void* ctx);
std::string WriteDocument(void (*fn)(const void*, Out&), const void* ctx);

template <class T>
void ReadValue(const In& n, T& v, const Path& p);
template <class T>
void WriteValue(Out& n, const T& v);

}  // namespace json_detail

// Visits a record's fields: reads them from a parsed object or writes them into a new one.
class JsonMapper {
public:
    JsonMapper(const json_detail::In& in, const json_detail::Path* path) : in(&in), path(path) {}
    explicit JsonMapper(json_detail::Out& out) : out(&out) {}

    bool IsReading() const { return in != nullptr; }

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (in) {
            if (const json_detail::In* n = json_detail::Member(*in, key))
                json_detail::ReadValue(*n, value, json_detail::Path{path, key});
        } else {
            json_detail::WriteValue(json_detail::Add(*out, key), value);
        }
    }

    // A value kept as JSON text inside a string field ("data": "{\"a\":1}").
    template <class T>
    void Embedded(std::string_view key, T& value) {
        if (in) {
            const json_detail::In* n = json_detail::Member(*in, key);
            if (!n) return;
            json_detail::ReadEmbedded(
                *n, json_detail::Path{path, key},
                [](void* v, const json_detail::In& doc, const json_detail::Path& p) {
                    json_detail::ReadValue(doc, *static_cast<T*>(v), p);
                },
                &value);
        } else {
            json_detail::WriteEmbedded(
                json_detail::Add(*out, key),
                [](const void* v, json_detail::Out& o) {
                    json_detail::WriteValue(o, *static_cast<const T*>(v));
                },
                &value);
        }
    }

private:
    const json_detail::In* in = nullptr;
    json_detail::Out* out = nullptr;
    const json_detail::Path* path = nullptr;
};

namespace json_detail {

template <class T>
void ReadValue(const In& n, T& v, const Path& p) {
    if (IsNull(n)) return;
    if constexpr (std::is_same_v<T, bool>) {
        ReadBool(n, v, p);
    } else if constexpr (std::is_enum_v<T>) {
        int64_t i = 0;
        if (ReadInteger(n, i, p)) v = T(i);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        uint64_t i = 0;
        if (ReadUnsigned(n, i, p)) {
            if (i <= std::numeric_limits<T>::max())
                v = T(i);
            else
                Mismatch(n, p, "a smaller number");
        }
    } else if constexpr (std::is_integral_v<T>) {
        int64_t i = 0;
        if (ReadInteger(n, i, p)) {
            if (i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max())
                v = T(i);
            else
                Mismatch(n, p, "a smaller number");
        }
    } else if constexpr (std::is_same_v<T, float>) {
        ReadFloat(n, v, p);
    } else if constexpr (std::is_same_v<T, double>) {
        ReadDouble(n, v, p);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(n, v, p);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        ReadDynamic(n, v);
    } else if constexpr (IsOptional<T>::value) {
        if (!v) v.emplace();
        ReadValue(n, *v, p);
    } else if constexpr (IsVector<T>::value) {
        if (!IsArray(n)) return Mismatch(n, p, "an array");
        size_t size = ArraySize(n);
        v.clear();
        v.resize(size);
        for (size_t i = 0; i < size; ++i) {
            Path element{&p, {}, i};
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool b = false;
                ReadValue(Element(n, i), b, element);
                v[i] = b;
            } else {
                ReadValue(Element(n, i), v[i], element);
            }
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!IsObject(n)) return Mismatch(n, p, "an object");
        v.clear();
        struct Ctx {
            T& map;
            const Path& path;
        } ctx{v, p};
        ForEachMember(
            n,
            [](void* c, std::string_view key, const In& child) {
                auto& x = *static_cast<Ctx*>(c);
                ReadValue(child, x.map[std::string(key)], Path{&x.path, key});
            },
            &ctx);
    } else if constexpr (Record<T>) {
        if (!IsObject(n)) return Mismatch(n, p, "an object");
        JsonMapper m(n, &p);
        v.Map(m);
    } else {
        static_assert(kUnsupported<T>, "this type cannot be mapped to JSON");
    }
}

template <class T>
void WriteValue(Out& n, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        WriteBool(n, v);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(n, int64_t(v));
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        WriteUnsigned(n, uint64_t(v));
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(n, int64_t(v));
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(n, v);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(n, v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        WriteString(n, v);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        WriteDynamic(n, v);
    } else if constexpr (IsOptional<T>::value) {
        if (v) WriteValue(n, *v);  // an empty optional stays null
    } else if constexpr (IsVector<T>::value) {
        MakeArray(n, v.size());
        for (const auto& e : v) WriteValue<typename T::value_type>(Append(n), e);
    } else if constexpr (IsStringMap<T>::value) {
        MakeObject(n);
        for (const auto& [key, value] : v) WriteValue(Add(n, key), value);
    } else if constexpr (Record<T>) {
        MakeObject(n);
        JsonMapper m(n);
        const_cast<T&>(v).Map(m);  // a writing mapper only reads the fields
    } else {
        static_assert(kUnsupported<T>, "this type cannot be mapped to JSON");
    }
}

}  // namespace json_detail

namespace Json {

// Fills `value` from JSON text: a record, a vector, a string map or a single value. False, with
// a log line, when the text is no JSON or its top level is of the wrong kind; the fields then
// keep what they held.
template <class T>
bool Read(std::string_view text, T& value) {
    return json_detail::ReadDocument(
        text,
        [](void* v, const json_detail::In& n) {
            json_detail::Path root;
            if constexpr (json_detail::Record<T> || json_detail::IsStringMap<T>::value) {
                if (!json_detail::IsObject(n)) {
                    json_detail::Mismatch(n, root, "an object");
                    return false;
                }
            } else if constexpr (json_detail::IsVector<T>::value) {
                if (!json_detail::IsArray(n)) {
                    json_detail::Mismatch(n, root, "an array");
                    return false;
                }
            }
            json_detail::ReadValue(n, *static_cast<T*>(v), root);
            return true;
        },
        &value);
}

// Compact JSON, fields in the order Map lists them, floats in their shortest form.
template <class T>
std::string Write(const T& value) {
    return json_detail::WriteDocument(
        [](const void* v, json_detail::Out& o) {
            json_detail::WriteValue(o, *static_cast<const T*>(v));
        },
        &value);
}

}  // namespace Json

}  // namespace engine
