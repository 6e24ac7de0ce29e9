/*
 * Exercises the mapping between JSON text and C++ records in both directions. A record lists its
 * fields once in Map, and Json::Read and Json::Write both go through that list, so key names and
 * output order come from the same place. The tests cover defaults, loose and wrong types, number
 * formatting, JSON carried inside strings, malformed text and free-form values. Where input is
 * bad, a log capture shows which field was complained about.
 */
#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// Enums travel as their numeric value: 1 reads as Song and 2 as Album, so reordering the names
// changes what stored text means.
enum class Kind { None, Song, Album };

struct Item {
    int id = 0;
    float price = 0;
    void Map(JsonMapper& m) {
        m("id", id);
        m("price", price);
    }
};

// Several defaults are deliberately not zero (-1, "unset", 7.5), so a field left alone can be told
// from one that was set to zero or emptied.
struct Reply {
    int result = -1;
    std::string msg = "unset";
    float money = 7.5f;
    double ratio = 0;
    bool vip = false;
    int64_t uid = 0;
    Kind kind = Kind::None;
    std::vector<Item> items;
    std::map<std::string, int> counts;
    std::optional<int> level;
    void Map(JsonMapper& m) {
        m("result", result);
        m("msg", msg);
        m("money", money);
        m("ratio", ratio);
        m("vip", vip);
        m("uid", uid);
        m("kind", kind);
        m("items", items);
        m("counts", counts);
        m("level", level);
    }
};

struct Base {
    int id = 1;
    std::string name = "n";
    void Map(JsonMapper& m) {
        m("id", id);
        m("name", name);
    }
};

struct Derived : Base {
    float z = 0.1f;
    float a = 2;
    void Map(JsonMapper& m) {
        // Calling the base first puts its keys in front. The declared order z before a then shows
        // that keys are not sorted.
        Base::Map(m);
        m("z", z);
        m("a", a);
    }
};

struct Envelope {
    int code = 0;
    Item data;
    std::vector<int> list;
    void Map(JsonMapper& m) {
        m("code", code);
        // Embedded fields are written as a string that itself holds JSON, so the inner text is
        // parsed in a second pass.
        m.Embedded("data", data);
        m.Embedded("list", list);
    }
};

// Collects warnings while alive, keeping the console quiet.
// Collects the mapper's complaints without printing them.
struct QuietLogCapture : LogCapture {
    // Only the console is made quieter; the capture still receives the warnings, which the tests
    // read through lines and All.
    QuietLogCapture() { Log::SetConsoleLevel(LogLevel::Error); }
    // Sets the level to Info whatever it was before, so nested captures would end the quiet with
    // the inner one.
    ~QuietLogCapture() { Log::SetConsoleLevel(LogLevel::Info); }
};

TEST(Json, ReadsFieldsByNameAndKeepsDefaultsForMissingKeys) {
    Reply r;
    ASSERT_TRUE(Json::Read(R"({"msg":"ok","unknown":{"x":[1]},"uid":9007199254740993,"kind":2,
        "items":[{"id":3,"price":1.5},{"id":4}],"counts":{"a":1,"b":2},"level":5})",
                           r));
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.msg, "ok");
    EXPECT_EQ(r.money, 7.5f);
    // This is 2^53 + 1, which a double cannot hold; going through one would give 9007199254740992.
    EXPECT_EQ(r.uid, 9007199254740993);
    EXPECT_EQ(r.kind, Kind::Album);
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].price, 1.5f);
    EXPECT_EQ(r.items[1].id, 4);
    // The second item has no price key, so its member keeps the default of 0.
    EXPECT_EQ(r.items[1].price, 0);
    EXPECT_EQ(r.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(r.level, 5);

    std::map<std::string, Item> byName;
    ASSERT_TRUE(Json::Read(R"({"x":{"id":1},"y":{"id":2}})", byName));
    EXPECT_EQ(byName["y"].id, 2);
    std::vector<std::vector<int>> grid;
    ASSERT_TRUE(Json::Read("[[1,2],[],[3]]", grid));
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
}

// Numbers in strings, strings given as numbers and 1 for true are converted without a word. Only
// the id "x", which is no number, is logged, under its full path items[0].id, and the item's price
// is still read.
TEST(Json, ToleratesLooseTypesAndLogsWrongOnes) {
    QuietLogCapture log;
    Reply r;
    ASSERT_TRUE(Json::Read(R"({"result":"12","msg":42,"money":"2.5","ratio":3,"vip":1,
        "uid":12.9,"level":null,"items":[{"id":"x","price":"0.1"}]})",
                           r));
    EXPECT_EQ(r.result, 12);
    EXPECT_EQ(r.msg, "42");
    EXPECT_EQ(r.money, 2.5f);
    EXPECT_EQ(r.ratio, 3.0);
    EXPECT_TRUE(r.vip);
    EXPECT_EQ(r.uid, 12);  // floats truncate into integers
    EXPECT_FALSE(r.level.has_value());
    EXPECT_EQ(r.items.at(0).id, 0);
    EXPECT_EQ(r.items.at(0).price, 0.1f);
    EXPECT_NE(log.All().find("items[0].id"), std::string::npos) << log.All();
    EXPECT_EQ(int(log.lines.size()), 1);

    Reply wrong;
    // A value of the wrong kind costs only its own field: the field keeps its default, a warning
    // names it, and Read still returns true. The number given for kind is about 3e21, beyond even
    // a 64-bit integer, so it is refused instead of wrapped.
    ASSERT_TRUE(Json::Read(R"({"result":{"a":1},"msg":[1],"money":"","items":{},"counts":[1],
        "vip":"maybe","kind":"3000000000000000000000"})",
                           wrong));
    EXPECT_EQ(wrong.result, -1);
    EXPECT_EQ(wrong.msg, "unset");
    EXPECT_EQ(wrong.money, 7.5f);  // an empty string is quietly taken as absent
    EXPECT_TRUE(wrong.items.empty());
    EXPECT_EQ(wrong.kind, Kind::None);
    for (const char* field : {"result", "msg", "items", "counts", "vip", "kind"})
        EXPECT_NE(log.All().find(Str("JSON ", field, ":")), std::string::npos) << field;
}

TEST(Json, WritesDeclarationOrderBaseFirstAndShortestNumbers) {
    Derived d;
    d.id = 5;
    // A float is written with the fewest digits that read back to the same float, so 0.1f does not
    // become 0.10000000149. The whole number 2 keeps a ".0".
    EXPECT_EQ(Json::Write(d), R"({"id":5,"name":"n","z":0.1,"a":2.0})");

    Reply r;
    r.msg = "引号\"\n";
    r.money = 0.3f;
    r.ratio = 1.0 / 3;
    r.kind = Kind::Song;
    r.items = {{1, 19.99f}};
    // Inserted as b, a but written as a, b, because std::map iterates in key order.
    r.counts = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(Json::Write(r),
              R"({"result":-1,"msg":"引号\"\n","money":0.3,"ratio":0.3333333333333333,)"
              R"("vip":false,"uid":0,"kind":1,"items":[{"id":1,"price":19.99}],)"
              R"("counts":{"a":1,"b":2},"level":null})");

    Reply back;
    ASSERT_TRUE(Json::Read(Json::Write(r), back));
    // Reply has no equality operator, so the round trip is compared as text.
    EXPECT_EQ(Json::Write(back), Json::Write(r));
    EXPECT_EQ(Json::Write(std::vector<float>{0.1f, 1e-7f}), "[0.1,1e-07]");
}

TEST(Json, EmbeddedJsonTravelsAsText) {
    Envelope e;
    ASSERT_TRUE(Json::Read(R"({"code":1,"data":"{\"id\":7,\"price\":\"2\"}","list":"[1,2]"})", e));
    EXPECT_EQ(e.data.id, 7);
    EXPECT_EQ(e.data.price, 2.f);
    EXPECT_EQ(e.list, (std::vector<int>{1, 2}));
    // The price came in as the string "2" and leaves as 2.0: writing follows the member's type,
    // not the form in which the value arrived.
    EXPECT_EQ(Json::Write(e), R"({"code":1,"data":"{\"id\":7,\"price\":2.0}","list":"[1,2]"})");

    Envelope structured;  // a server that sends the object itself is understood too
    ASSERT_TRUE(Json::Read(R"({"data":{"id":8},"list":""})", structured));
    EXPECT_EQ(structured.data.id, 8);

    QuietLogCapture log;
    Envelope broken;
    // The outer text is well formed, so Read succeeds. Only the embedded part fails, which leaves
    // data at its defaults.
    ASSERT_TRUE(Json::Read(R"({"code":2,"data":"{oops"})", broken));
    EXPECT_EQ(broken.code, 2);
    EXPECT_EQ(broken.data.id, 0);
    EXPECT_NE(log.All().find("data"), std::string::npos);
}

TEST(Json, MalformedInputReturnsFalseAndKeepsTheRecord) {
    QuietLogCapture log;
    // Nesting this deep would exhaust the stack of a recursive parser that sets no depth limit.
    const std::string deep(100000, '[');
    // The list mixes cut-off text, a surplus brace, bytes that are not UTF-8 and a lone surrogate.
    // Its last three entries are valid JSON, but none of them is the object a record needs.
    const std::string cases[] = {"",    "{",          R"({"result":)", "[1,2",
                                 "nul", "{\"a\":1}}", "\xff\xfe",      R"({"msg":"\ud800"})",
                                 deep,  "[1]",        "\"text\"",      "null"};
    for (const auto& text : cases) {
        Reply r;
        // Differs from the default of -1, so both a partial read and a reset of the record would
        // show.
        r.result = 3;
        EXPECT_FALSE(Json::Read(text, r)) << text.substr(0, 20);
        EXPECT_EQ(r.result, 3);
        EXPECT_EQ(r.msg, "unset");
    }
    EXPECT_GE(int(log.lines.size()), int(std::size(cases)));
    std::vector<int> list{9};
    // At the top level a wrong kind makes Read fail, whereas inside a record it costs only a
    // warning.
    EXPECT_FALSE(Json::Read(R"({"a":1})", list));
    EXPECT_EQ(list, std::vector<int>{9});
}

struct Config {
    std::string name;
    // Takes any JSON as it is, for parts of a record whose shape is not fixed.
    JsonValue extra;
    void Map(JsonMapper& m) {
        m("name", name);
        m("extra", extra);
    }
};

TEST(Json, DynamicValuesReadWithoutARecord) {
    JsonValue v = Json::Parse(R"({"switch":"1","rate":0.25,"list":[10,"20"],"nested":{"k":true}})");
    ASSERT_TRUE(v.IsObject());
    EXPECT_TRUE(v.Has("rate"));
    EXPECT_FALSE(v.Has("missing"));
    EXPECT_EQ(v.Get("switch").AsInt(), 1);
    EXPECT_EQ(v["rate"].AsString(), "0.25");
    EXPECT_EQ(v["list"].Size(), 2u);
    EXPECT_EQ(v["list"][1].AsInt(), 20);
    // Lookups do not fail: an index past the end or a missing key gives a null value, which can be
    // indexed again. The chain on the next line therefore ends in the fallback of -1.
    EXPECT_TRUE(v["list"][5].IsNull());
    EXPECT_EQ(v["missing"]["deeper"].AsInt(-1), -1);
    EXPECT_TRUE(v["nested"]["k"].AsBool());
    // Keys come back sorted, not in the order of the text.
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"list", "nested", "rate", "switch"}));
    EXPECT_EQ(v["nested"].Dump(), R"({"k":true})");

    JsonValue whole;
    ASSERT_TRUE(Json::Read("[1,2,3]", whole));
    EXPECT_EQ(whole.Size(), 3u);
    QuietLogCapture log;
    EXPECT_TRUE(Json::Parse("{bad").IsNull());

    Config c;
    ASSERT_TRUE(Json::Read(R"({"name":"x","extra":{"b":[1,{"c":null}],"a":"s"}})", c));
    EXPECT_EQ(c.extra["b"][0].AsInt(), 1);
    // The record keeps its declared order, name then extra, while the object inside the dynamic
    // value is written sorted, a before b.
    EXPECT_EQ(Json::Write(c), R"({"name":"x","extra":{"a":"s","b":[1,{"c":null}]}})");
}

}  // namespace
}  // namespace engine
