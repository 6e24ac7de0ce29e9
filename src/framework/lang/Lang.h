#pragma once
// The game's localisation: the texts of the device's language ("cn" or "en") from the resource
// "Lang/<language>", its font, and the names record "Lang/name/<language>" (English when the
// language has none). Created and read on first use. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonMapper;
}

struct LocalizationItem {
    std::string key;
    std::string value;
    void Map(engine::JsonMapper& m);
};

struct LocalizationData {
    std::string fontPath;
    std::vector<LocalizationItem> items;
    void Map(engine::JsonMapper& m);
};

struct LangNames {
    std::vector<std::string> names;
    void Map(engine::JsonMapper& m);
};

class Lang {
public:
    static Lang& Instance();
    // Forgets the tables (and the texts' shared font), so the next Instance reads them again.
    static void Reset();

    // The text for `key`, or the key itself when the table has none.
    std::string translate(std::string_view key) const;
    const std::string& Language() const { return language; }
    const ::LangNames& GetLangNames() const { return langNames; }
    // The language's font resource ("" for the default font).
    const std::string& Font() const { return font; }

private:
    Lang();

    std::map<std::string, std::string, std::less<>> localizedText;
    ::LangNames langNames;
    std::string language;
    std::string font;
};
