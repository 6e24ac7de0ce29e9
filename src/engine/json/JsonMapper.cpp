/*
 * Converts between JSON nodes and plain C++ values behind the opaque In and Out types, which J,
 * AsIn and AsOut map to the JSON library's own nodes. Reading is lenient: the To functions accept
 * related types and answer Ok, Skip for null or empty input, or Wrong, and the Read functions log
 * Wrong with the node's path. Writing builds an ordered tree through Add and Append, which is then
 * dumped to text. Callers pass a function pointer and a context to visit or fill a document.
 */
#include "engine/json/JsonMapper.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNative.h"
#include "engine/json/JsonValue.h"

namespace engine::json_detail {
namespace {

std::string PathText(const Path& p) {
    const Path* chain[64];
    int depth = 0;
    // The chain runs from leaf to root, so it is collected first and printed backwards: key
    // "items", index 2, key "id" gives items[2].id. Links with neither key nor index are left out,
    // and past 64 links the outermost ones are missing from the text.
    for (const Path* q = &p; q && depth < 64; q = q->parent)
        if (!q->key.empty() || q->index != size_t(-1)) chain[depth++] = q;
    if (depth == 0) return "(document)";
    std::string out;
    while (depth-- > 0) {
        const Path* q = chain[depth];
        if (q->index != size_t(-1)) {
            out += Str("[", q->index, "]");
        } else {
            if (!out.empty()) out += '.';
            out += q->key;
        }
    }
    return out;
}

}  // namespace

Got ToInteger(const InJson& j, int64_t& v) {
    switch (j.type()) {
        case InJson::value_t::number_integer:
            v = j.get<int64_t>();
            return Got::Ok;
        case InJson::value_t::number_unsigned: {
            uint64_t u = j.get<uint64_t>();
            // The cast below would turn larger values negative.
            if (u > uint64_t(INT64_MAX)) return Got::Wrong;
            v = int64_t(u);
            return Got::Ok;
        }
        case InJson::value_t::number_float: {
            double d = std::trunc(j.get<double>());
            // The lower bound is -2^63, which fits; the upper one is 2^63, which does not, hence
            // the strict comparison. Writing the test as a negated range also rejects NaN, for
            // which both comparisons are false.
            if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) return Got::Wrong;
            v = int64_t(d);
            return Got::Ok;
        }
        case InJson::value_t::boolean:
            v = j.get<bool>() ? 1 : 0;
            return Got::Ok;
        case InJson::value_t::string: {
            const auto& s = j.get_ref<const std::string&>();
            if (s.find_first_not_of(" \t\r\n") == std::string::npos) return Got::Skip;
            if (ParseInt(s, v)) return Got::Ok;
            // Text that is not a plain integer gets a second try as a double and goes through the
            // float case above, so text read as 12.7 gives 12 and one out of range is Wrong.
            double d = 0;
            if (!ParseDouble(s, d)) return Got::Wrong;
            return ToInteger(InJson(d), v);
        }
        case InJson::value_t::null:
            return Got::Skip;
        default:
            return Got::Wrong;
    }
}

Got ToDouble(const InJson& j, double& v) {
    switch (j.type()) {
        case InJson::value_t::number_integer:
        case InJson::value_t::number_unsigned:
        case InJson::value_t::number_float:
            v = j.get<double>();
            return Got::Ok;
        case InJson::value_t::boolean:
            v = j.get<bool>() ? 1 : 0;
            return Got::Ok;
        case InJson::value_t::string: {
            const auto& s = j.get_ref<const std::string&>();
            if (s.find_first_not_of(" \t\r\n") == std::string::npos) return Got::Skip;
            return ParseDouble(s, v) ? Got::Ok : Got::Wrong;
        }
        case InJson::value_t::null:
            return Got::Skip;
        default:
            return Got::Wrong;
    }
}

Got ToBool(const InJson& j, bool& v) {
    switch (j.type()) {
        case InJson::value_t::boolean:
            v = j.get<bool>();
            return Got::Ok;
        case InJson::value_t::number_integer:
        case InJson::value_t::number_unsigned:
        case InJson::value_t::number_float:
            v = j.get<double>() != 0;
            return Got::Ok;
        case InJson::value_t::string: {
            const auto& s = j.get_ref<const std::string&>();
            // Only the empty string is skipped here. A string of blanks is Wrong, although the two
            // number conversions skip it.
            if (s.empty()) return Got::Skip;
            if (s == "true" || s == "True" || s == "1") {
                v = true;
                return Got::Ok;
            }
            if (s == "false" || s == "False" || s == "0") {
                v = false;
                return Got::Ok;
            }
            return Got::Wrong;
        }
        case InJson::value_t::null:
            return Got::Skip;
        default:
            return Got::Wrong;
    }
}

// Scalars become their text, so a field declared as a string also accepts 5 or true. Objects and
// arrays are Wrong.
Got ToString(const InJson& j, std::string& v) {
    switch (j.type()) {
        case InJson::value_t::string:
            v = j.get_ref<const std::string&>();
            return Got::Ok;
        case InJson::value_t::number_integer:
            v = std::to_string(j.get<int64_t>());
            return Got::Ok;
        case InJson::value_t::number_unsigned:
            v = std::to_string(j.get<uint64_t>());
            return Got::Ok;
        case InJson::value_t::number_float:
            v = ToText(j.get<double>());
            return Got::Ok;
        case InJson::value_t::boolean:
            v = j.get<bool>() ? "true" : "false";
            return Got::Ok;
        case InJson::value_t::null:
            return Got::Skip;
        default:
            return Got::Wrong;
    }
}

namespace {

void Report(Got got, const In& n, const Path& p, std::string_view expected) {
    // Skip stays silent: a null or empty value is a normal way to leave a field as it was.
    if (got == Got::Wrong) Mismatch(n, p, expected);
}

OutJson ToOut(const InJson& j) {
    switch (j.type()) {
        case InJson::value_t::object: {
            OutJson o = OutJson::object();
            auto& members =
                static_cast<OutJson::object_t::Container&>(o.get_ref<OutJson::object_t&>());
            // Appends to the underlying container because the ordered map's own insertion compares
            // the key with all earlier ones, which would make large objects quadratic.
            for (const auto& [k, v] : j.items()) members.emplace_back(k, ToOut(v));
            return o;
        }
        case InJson::value_t::array: {
            OutJson a = OutJson::array();
            a.get_ref<OutJson::array_t&>().reserve(j.size());
            for (const auto& v : j) a.push_back(ToOut(v));
            return a;
        }
        case InJson::value_t::string:
            return j.get_ref<const std::string&>();
        case InJson::value_t::boolean:
            return j.get<bool>();
        case InJson::value_t::number_integer:
            return j.get<int64_t>();
        case InJson::value_t::number_unsigned:
            return j.get<uint64_t>();
        case InJson::value_t::number_float:
            return j.get<double>();
        default:
            return nullptr;
    }
}

}  // namespace

bool Parse(std::string_view text, InJson& out, std::string_view what) {
    try {
        // Parsing throws before the assignment takes place, so out keeps its former value when the
        // text is malformed.
        out = InJson::parse(text.begin(), text.end());
        return true;
    } catch (const InJson::exception& e) {
        Log::Warning(Str("JSON: cannot parse ", what, ": ", e.what()));
        return false;
    }
}

bool IsNull(const In& n) {
    return J(n).is_null();
}
bool IsObject(const In& n) {
    return J(n).is_object();
}
bool IsArray(const In& n) {
    return J(n).is_array();
}
size_t ArraySize(const In& n) {
    return J(n).is_array() ? J(n).size() : 0;
}
const In& Element(const In& n, size_t i) {
    // The caller must keep i below ArraySize(n); the const operator[] does no range check.
    return AsIn(J(n)[i]);
}

const In* Member(const In& n, std::string_view key) {
    const InJson& j = J(n);
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    // A member that is present but null still yields a node; a null pointer means that the key is
    // absent or n is not an object.
    return it == j.end() ? nullptr : &AsIn(*it);
}

void ForEachMember(const In& n, void (*fn)(void*, std::string_view, const In&), void* ctx) {
    const InJson& j = J(n);
    if (!j.is_object()) return;
    for (const auto& [key, value] : j.get_ref<const InJson::object_t&>()) fn(ctx, key, AsIn(value));
}

void Mismatch(const In& n, const Path& p, std::string_view expected) {
    std::string value = Dump(J(n));
    // Keeps the logged value within 48 bytes: anything longer is cut to 45 plus three dots.
    if (value.size() > 48) value = value.substr(0, 45) + "...";
    Log::Warning(Str("JSON ", PathText(p), ": expected ", expected, ", got ", value));
}

void ReadBool(const In& n, bool& v, const Path& p) {
    Report(ToBool(J(n), v), n, p, "a bool");
}

bool ReadInteger(const In& n, int64_t& v, const Path& p) {
    Got got = ToInteger(J(n), v);
    Report(got, n, p, "an integer");
    return got == Got::Ok;
}

bool ReadUnsigned(const In& n, uint64_t& v, const Path& p) {
    const InJson& j = J(n);
    // Taken directly so that values above INT64_MAX survive; the signed route below would refuse
    // them.
    if (j.is_number_unsigned()) {
        v = j.get<uint64_t>();
        return true;
    }
    int64_t i = 0;
    Got got = ToInteger(j, i);
    // A negative number converts well but cannot be stored, so -1 is reported like a wrong type,
    // while 0 passes. v is written only on Ok.
    if (got == Got::Ok && i < 0) got = Got::Wrong;
    Report(got, n, p, "a positive integer");
    if (got == Got::Ok) v = uint64_t(i);
    return got == Got::Ok;
}

void ReadDouble(const In& n, double& v, const Path& p) {
    Report(ToDouble(J(n), v), n, p, "a number");
}

void ReadFloat(const In& n, float& v, const Path& p) {
    // Works on a copy, so v keeps its exact value unless the conversion succeeds.
    double d = v;
    Got got = ToDouble(J(n), d);
    Report(got, n, p, "a number");
    if (got == Got::Ok) v = float(d);
}

void ReadString(const In& n, std::string& v, const Path& p) {
    Report(ToString(J(n), v), n, p, "a string");
}

void ReadDynamic(const In& n, JsonValue& v) {
    // Copies the subtree, so the JsonValue stays valid after the document being read is gone.
    auto doc = std::make_shared<const InJson>(J(n));
    const In* node = &AsIn(*doc);
    // This shared pointer points at the node but shares ownership of the whole copy. The node's
    // address is taken beforehand because doc is moved from here.
    v = JsonValue(std::shared_ptr<const In>(std::move(doc), node), node);
}

// Reads a value that may be stored as JSON text inside a string: both {"a":1} and the string
// holding that text reach fn as an object. Returns true exactly when fn was called; null and empty
// text give false without a warning.
bool ReadEmbedded(const In& n, const Path& p, void (*fn)(void*, const In&, const Path&),
                  void* ctx) {
    const InJson& j = J(n);
    if (j.is_object() || j.is_array()) {  // already structured: take it as it is
        fn(ctx, n, p);
        return true;
    }
    if (!j.is_string()) {
        if (!j.is_null()) Mismatch(n, p, "JSON text");
        return false;
    }
    const auto& text = j.get_ref<const std::string&>();
    if (text.empty()) return false;
    InJson doc;
    if (!Parse(text, doc, PathText(p))) return false;
    // The parsed document dies on return, so fn must copy whatever it keeps. It gets the path of
    // the string itself, and mismatches inside the text are logged beneath that path.
    fn(ctx, AsIn(doc), p);
    return true;
}

bool ReadDocument(std::string_view text, bool (*fn)(void*, const In&), void* ctx) {
    InJson doc;
    if (!Parse(text, doc, "document")) return false;
    // False can therefore mean unreadable text or a refusal by fn; only the former is logged here.
    return fn(ctx, AsIn(doc));
}

void MakeObject(Out& n) {
    J(n) = OutJson::object();
}

void MakeArray(Out& n, size_t reserve) {
    J(n) = OutJson::array();
    // Reserving the final count keeps references returned by Append from moving while the array is
    // filled up to that size.
    J(n).get_ref<OutJson::array_t&>().reserve(reserve);
}

// The returned node lives in the object's growing storage, so another Add to the same object can
// invalidate it: fill one member before adding the next. A node that is not yet an object is
// replaced by an empty one, losing its value.
Out& Add(Out& object, std::string_view key) {
    OutJson& j = J(object);
    if (!j.is_object()) j = OutJson::object();
    // Keys of a record or a map are distinct already, so skip the ordered map's linear check.
    auto& members = static_cast<OutJson::object_t::Container&>(j.get_ref<OutJson::object_t&>());
    members.emplace_back(std::string(key), nullptr);
    return AsOut(members.back().second);
}

Out& Append(Out& array) {
    OutJson& j = J(array);
    // A fresh node starts as null and turns into an array at its first element; an array that must
    // be written even when empty needs MakeArray.
    if (!j.is_array()) j = OutJson::array();
    auto& elements = j.get_ref<OutJson::array_t&>();
    elements.emplace_back();
    return AsOut(elements.back());
}

void WriteBool(Out& n, bool v) {
    J(n) = v;
}
void WriteInteger(Out& n, int64_t v) {
    J(n) = v;
}
void WriteUnsigned(Out& n, uint64_t v) {
    J(n) = v;
}

void WriteDouble(Out& n, double v) {
    // JSON has no notation for infinity or NaN, so they are written as null, which ReadDouble
    // skips, leaving the field's value alone.
    if (std::isfinite(v))
        J(n) = v;
    else
        J(n) = nullptr;
}

void WriteFloat(Out& n, float v) {
    if (!std::isfinite(v)) {
        J(n) = nullptr;
        return;
    }
    // The double nearest the float's shortest digits prints as those digits: 0.1f -> 0.1.
    char buf[32];
    // Without a format argument to_chars gives the shortest text that reads back as the same
    // float. Plain widening would print 0.1f as 0.10000000149011612.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, r.ptr, d);
    J(n) = d;
}

void WriteString(Out& n, std::string_view v) {
    J(n) = std::string(v);
}

void WriteDynamic(Out& n, const JsonValue& v) {
    if (const In* node = v.Node())
        J(n) = ToOut(J(*node));
    else
        J(n) = nullptr;
}

void WriteEmbedded(Out& n, void (*fn)(const void*, Out&), const void* ctx) {
    // Built as a document of its own and stored as a string, the form ReadEmbedded parses back.
    // The outer dump then escapes its quotes.
    OutJson doc;
    fn(ctx, AsOut(doc));
    J(n) = Dump(doc);
}

std::string WriteDocument(void (*fn)(const void*, Out&), const void* ctx) {
    OutJson doc;
    fn(ctx, AsOut(doc));
    return Dump(doc);
}

}  // namespace engine::json_detail
