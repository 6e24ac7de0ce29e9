#pragma once
// The red-packet module's own text table: the comma-separated resource "Localization", one key
// per line and one column per language (key, other languages, Chinese, Japanese, Portuguese,
// Korean). Loaded once, on first use, in the column of the device's language; texts fill
// "XXX" and "YYY" placeholders from the caller.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashRedPacket/core/GlobalObject.h"

namespace vumo::cashRedPacket {

class Red1LanguageLocalizationManager : public GlobalObject<Red1LanguageLocalizationManager> {
public:
    static constexpr std::string_view kResource = "Localization";
    static constexpr std::string_view kNotFound = "String not found!";
    static constexpr std::string_view kLanguagePref = "currentLanguage";

    // The loaded column; none before the first use.
    std::optional<std::map<std::string, std::string, std::less<>>> localization;
    int currentLanguage = 0;

    // The text of `key` with every "*" replaced by the module's word; kNotFound when the
    // table has no such key.
    std::string GetString(std::string_view key);
    // The text with every "XXX" replaced by `xxx` (no "*" replacement).
    std::string GetString(std::string_view key, std::string_view xxx);
    // The text with "XXX" replaced by `xxx`, then "YYY" by `yyy` (no "*" replacement).
    std::string GetString(std::string_view key, std::string_view xxx, std::string_view yyy);
    int GetCurrentLanguage() const { return currentLanguage; }

    // Reads the table. A line repeating a key or lacking the language's column ends the load
    // there (logged with its key); the lines before it stay, and the table is not read again.
    void LoadLocalization();
    // The fields of one line: empty fields between commas, quoted fields without their quotes
    // (doubled quotes inside stay doubled), nothing for an empty field after a final comma.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // 1 Chinese, 2 Japanese, 3 Portuguese, 4 Korean, 0 any other; from a language name
    // ("ChineseSimplified") or code ("zh-CN").
    static int LanguageIndex(std::string_view systemLanguage);

    // The device's language; the Android plugin's answer when not set.
    static inline std::function<std::string()> systemLanguageHook;

private:
    const std::string* Find(std::string_view key);
};

}  // namespace vumo::cashRedPacket
