// Documents read from resources or the configuration host: the remote configuration, template
// tables, language tables and JSON kept inside string fields.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/JsonValue.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigGroup.h"
#include "framework/lang/Lang.h"
#include "framework/template/FameObject.h"
#include "framework/template/TemplateService.h"

namespace fuzz {

namespace {

std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

struct Inner {
    int level = 0;
    std::string name;
    std::vector<double> scores;
    void Map(engine::JsonMapper& m) {
        m("level", level);
        m("name", name);
        m("scores", scores);
    }
};

// Both fields go through Embedded, so one input can exercise an embedded object as well as an
// embedded list.
struct Outer {
    std::string id;
    Inner data;
    std::vector<Inner> list;
    void Map(engine::JsonMapper& m) {
        m("id", id);
        m.Embedded("data", data);
        m.Embedded("list", list);
    }
};

}  // namespace

int RemoteConfig(const uint8_t* data, size_t size) {
    VumoGames::Config::GameConfigGroup<VumoGames::Config::GameConfig> group;
    // The result is ignored here: a rejected document is a normal outcome, and only a crash or a
    // sanitizer report counts.
    engine::Json::Read(Text(data, size), group);
    return 0;
}

int TemplateTables(const uint8_t* data, size_t size) {
    TemplateService& service = TemplateService::Instance();
    // The service is shared by the whole process. Without this, tables left by an earlier input
    // could change the outcome, and a crash might not replay from its own input alone.
    service.Clear();
    if (service.Parse<FameObject>(Text(data, size))) {
        auto all = service.GetAll<FameObject>();
        // Asks for a key the table holds, so that the lookup's found path runs too; an empty table
        // has no first key.
        if (all && !all->empty()) service.Get<FameObject>(all->begin()->first);
    }
    service.Clear();
    return 0;
}

int LangTables(const uint8_t* data, size_t size) {
    LocalizationData table;
    engine::Json::Read(Text(data, size), table);
    LangNames names;
    engine::Json::Read(Text(data, size), names);
    return 0;
}

int EmbeddedJson(const uint8_t* data, size_t size) {
    Outer outer;
    // Accepted input is written out and read back into the same object, which also covers the
    // writer and reading over fields already filled.
    if (engine::Json::Read(Text(data, size), outer))
        engine::Json::Read(engine::Json::Write(outer), outer);
    // Runs even when the mapped read failed, so the untyped parser sees each input.
    engine::JsonValue value = engine::Json::Parse(Text(data, size));
    value.Dump();
    return 0;
}

}  // namespace fuzz
