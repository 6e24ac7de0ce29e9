/*
 * Answers questions about a parsed JSON tree by casting the opaque node back to the library's
 * type. Json::Parse and Json::Read put the tree under shared ownership, and Get and At hand that
 * owner on with a pointer to the child, so a child stays usable after its parent value is gone. A
 * failed lookup gives a null value, on which further calls fall through to null, zero or the
 * caller's fallback.
 */
#include "engine/json/JsonValue.h"

#include "engine/json/JsonNative.h"

namespace engine {

using json_detail::InJson;

namespace {
const InJson* J(const json_detail::In* n) {
    return reinterpret_cast<const InJson*>(n);
}
const json_detail::In* AsNode(const InJson& j) {
    return reinterpret_cast<const json_detail::In*>(&j);
}
}  // namespace

bool JsonValue::IsNull() const {
    return !node || J(node)->is_null();
}
bool JsonValue::IsObject() const {
    return node && J(node)->is_object();
}
bool JsonValue::IsArray() const {
    return node && J(node)->is_array();
}
bool JsonValue::IsString() const {
    return node && J(node)->is_string();
}
bool JsonValue::IsNumber() const {
    return node && J(node)->is_number();
}
bool JsonValue::IsBool() const {
    return node && J(node)->is_boolean();
}

bool JsonValue::Has(std::string_view key) const {
    // A key holding JSON null counts as present: for {"a":null}, Has("a") is true although
    // Get("a").IsNull() is true as well.
    return IsObject() && J(node)->find(key) != J(node)->end();
}

JsonValue JsonValue::Get(std::string_view key) const {
    if (!IsObject()) return {};
    auto it = J(node)->find(key);
    if (it == J(node)->end()) return {};
    return JsonValue(root, AsNode(*it));
}

JsonValue JsonValue::At(size_t index) const {
    if (!IsArray() || index >= J(node)->size()) return {};
    return JsonValue(root, AsNode((*J(node))[index]));
}

size_t JsonValue::Size() const {
    // The library counts a string or a number as one element, so the kind is tested first.
    return IsObject() || IsArray() ? J(node)->size() : 0;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    keys.reserve(J(node)->size());
    // Names come out sorted, not in document order, because InJson keeps its members in a sorted
    // map.
    for (const auto& [key, value] : J(node)->get_ref<const InJson::object_t&>())
        keys.push_back(key);
    return keys;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    std::string v;
    if (node && json_detail::ToString(*J(node), v) == json_detail::Got::Ok) return v;
    return std::string(fallback);
}

int64_t JsonValue::AsInt(int64_t fallback) const {
    int64_t v = 0;
    return node && json_detail::ToInteger(*J(node), v) == json_detail::Got::Ok ? v : fallback;
}

double JsonValue::AsDouble(double fallback) const {
    double v = 0;
    return node && json_detail::ToDouble(*J(node), v) == json_detail::Got::Ok ? v : fallback;
}

bool JsonValue::AsBool(bool fallback) const {
    bool v = false;
    return node && json_detail::ToBool(*J(node), v) == json_detail::Got::Ok ? v : fallback;
}

std::string JsonValue::Dump() const {
    return node ? json_detail::Dump(*J(node)) : "null";
}

namespace Json {

JsonValue Parse(std::string_view text) {
    auto doc = std::make_shared<InJson>();
    if (!json_detail::Parse(text, *doc, "document")) return {};
    const json_detail::In* node = AsNode(*doc);
    // The aliasing constructor shares ownership with doc but points at the opaque type, so the
    // last owner still destroys an InJson.
    return JsonValue(std::shared_ptr<const json_detail::In>(std::move(doc), node), node);
}

bool Read(std::string_view text, JsonValue& value) {
    auto doc = std::make_shared<InJson>();
    if (!json_detail::Parse(text, *doc, "document")) return false;
    const json_detail::In* node = AsNode(*doc);
    value = JsonValue(std::shared_ptr<const json_detail::In>(std::move(doc), node), node);
    return true;
}

}  // namespace Json
}  // namespace engine
