/*
 * Loads the tables for one language when Instance is first called and answers look-ups from memory
 * afterwards. The constructor reads texts, font and names in turn; a resource it can't read is
 * logged and leaves its part empty, so translate still works and returns keys.
 */
#include "framework/lang/Lang.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/resources/Resources.h"
#include "framework/config/AppConfig.h"
#include "framework/lang/LangText.h"

void LocalizationItem::Map(engine::JsonMapper& m) {
    m("key", key);
    m("value", value);
}

void LocalizationData::Map(engine::JsonMapper& m) {
    m("fontPath", fontPath);
    m("items", items);
}

void LangNames::Map(engine::JsonMapper& m) {
    m("names", names);
}

namespace {

std::unique_ptr<Lang>& Slot() {
    static std::unique_ptr<Lang> slot;
    return slot;
}

template <class T>
bool ReadResource(const std::string& path, T& record) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return false;
    if (!engine::Json::Read(*text, record)) {
        engine::Log::Error(engine::Str("Lang: cannot read ", path));
        return false;
    }
    return true;
}

}  // namespace

Lang& Lang::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!slot) slot.reset(new Lang());
    return *slot;
}

// Destroys the object: a reference taken from Instance earlier must not be used after this.
void Lang::Reset() {
    Slot().reset();
    LangText::defaultFont.clear();
}

Lang::Lang() {
    language = VumoGames::Config::AppConfig::lang();
    const std::string tablePath = "Lang/" + language;
    LocalizationData data;
    if (ReadResource(tablePath, data)) {
        for (auto& item : data.items) {
            if (localizedText.contains(item.key))
                engine::Log::Warning(
                    engine::Str("Lang: ", tablePath, " repeats the key ", item.key));
            // The last entry wins: with "a" listed as "1" and then "2", translate("a") gives "2".
            localizedText[item.key] = item.value;
        }
    } else {
        engine::Log::Error(engine::Str("Lang: no language table ", tablePath));
    }
    if (!data.fontPath.empty()) {
        if (engine::Resources::Exists(data.fontPath))
            font = data.fontPath;
        else
            engine::Log::Error(engine::Str("Lang: font not found: ", data.fontPath));
    }
    // The && tries English only when the language's own record fails, and logs only when both do.
    if (!ReadResource("Lang/name/" + language, langNames) &&
        !ReadResource("Lang/name/en", langNames))
        engine::Log::Error("Lang: no names record Lang/name/en");
}

std::string Lang::translate(std::string_view key) const {
    auto it = localizedText.find(key);
    return it == localizedText.end() ? std::string(key) : it->second;
}
