#pragma once
// A read-only view of a parsed JSON document, for code that reads without a record (remote
// configuration dictionaries). Copies are cheap and share the document. Also usable as a
// record field type to keep a sub-document as it came.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonMapper.h"

namespace engine {

class JsonValue {
public:
    JsonValue() = default;  // null

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    bool Has(std::string_view key) const;
    JsonValue Get(std::string_view key) const;  // null when absent or not an object
    JsonValue operator[](std::string_view key) const { return Get(key); }
    JsonValue At(size_t index) const;  // null when out of range or not an array
    JsonValue operator[](size_t index) const { return At(index); }
    size_t Size() const;  // members of an object, elements of an array, else 0
    std::vector<std::string> Keys() const;

    // Lenient like record fields: "12" reads as 12, 12 as "12"; the fallback otherwise.
    std::string AsString(std::string_view fallback = {}) const;
    int64_t AsInt(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    bool AsBool(bool fallback = false) const;

    std::string Dump() const;  // compact JSON; "null" for a null value

    // Internal: a node of a document kept alive by `root`.
    JsonValue(std::shared_ptr<const json_detail::In> root, const json_detail::In* node)
        : root(std::move(root)), node(node) {}
    const json_detail::In* Node() const { return node; }

private:
    std::shared_ptr<const json_detail::In> root;
    const json_detail::In* node = nullptr;
};

namespace Json {
// Parses a document; a null value, with a log line, when the text is no JSON.
JsonValue Parse(std::string_view text);
// The whole document as a value, without the copy the generic Read would make.
bool Read(std::string_view text, JsonValue& value);
}  // namespace Json

}  // namespace engine
