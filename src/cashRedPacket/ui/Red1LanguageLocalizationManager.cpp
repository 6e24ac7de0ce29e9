/*
 * Looks texts up in a map that is filled from the table on the first lookup. Loading picks the
 * language index, cuts the resource into lines and splits each into fields, keeping the key and
 * one column. GetString copies the stored text before filling placeholders, so the map itself
 * stays unchanged between calls.
 */
#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "cashRedPacket/ui/RedPacketMyLangUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "framework/startup/GamePlugin.h"

namespace vumo::cashRedPacket {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would not end without this
    // return.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsBreak(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// A quoted field starting at `open` (the quote): the end of its content (the closing quote),
// or npos when the line has no closing quote that leaves at least one content unit. Content
// runs over characters other than a quote and over doubled quotes; when the line ends inside
// it, the last doubled quote's first half closes it instead.
size_t QuotedEnd(std::string_view line, size_t open) {
    size_t at = open + 1;
    size_t lastPair = std::string_view::npos;
    size_t units = 0, unitsBeforeLastPair = 0;
    while (at < line.size()) {
        if (line[at] != '"') {
            ++at;
            ++units;
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            lastPair = at;
            unitsBeforeLastPair = units;
            at += 2;
            ++units;
        } else {
            // An empty pair of quotes has no content unit, so it gives npos and SplitCsvLine takes
            // it as plain text, quotes included.
            return units > 0 ? at : std::string_view::npos;
        }
    }
    // For `"a""b` the line ends inside the content, so the pair at position 2 closes it.
    // SplitCsvLine then yields `a` and goes on at position 3, where `"b` becomes a plain field.
    if (lastPair != std::string_view::npos && unitsBeforeLastPair > 0) return lastPair;
    return std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

// Each pass takes one field and the comma behind it. `a,,b` gives `a`, an empty field and `b`;
// `a,` gives just `a`, because the loop ends once the comma is taken.
std::vector<std::string> Red1LanguageLocalizationManager::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = at;
        if (IsBreak(line[at])) {
            // An empty field; a comma goes with it.
            fields.emplace_back();
            if (line[at] == ',') ++at;
        } else if (const size_t close = line[at] == '"' ? QuotedEnd(line, at) : line.npos;
                   close != line.npos) {
            fields.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
            // Text right after a closing quote starts a new field: `"a"b` gives `a` and `b`.
            if (at < line.size() && line[at] == ',') ++at;
        } else {
            size_t end = at;
            while (end < line.size() && !IsBreak(line[end])) ++end;
            fields.emplace_back(line.substr(at, end - at));
            at = end;
            if (at < line.size() && line[at] == ',') ++at;
        }
        // An empty match (a field before a carriage return) moves on by one.
        if (at == start) ++at;
    }
    return fields;
}

int Red1LanguageLocalizationManager::LanguageIndex(std::string_view systemLanguage) {
    const std::string name = Lower(systemLanguage);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    auto starts = [&name](std::string_view prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("zh") || starts("chinese")) return 1;
    if (starts("ja") || starts("japanese")) return 2;
    if (starts("pt") || starts("portuguese")) return 3;
    if (starts("ko") || starts("korean")) return 4;
    return 0;
}

void Red1LanguageLocalizationManager::LoadLocalization() {
    // Set before anything can fail, so that Find sees a loaded map even when the resource is
    // missing and does not load again at each lookup. A direct call empties the map and
    // invalidates pointers from Find.
    localization.emplace();
    const std::string system =
        systemLanguageHook ? systemLanguageHook() : GamePlugin::GetLanguage();
    currentLanguage = LanguageIndex(system);
    engine::PlayerPrefs::SetInt(kLanguagePref, currentLanguage);
    std::optional<std::string> text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Error(engine::Str("红包文本表 ", kResource, " 缺失"));
        return;
    }
    // Field 0 is the key, so index 0 reads field 1 and Chinese, index 1, reads field 2.
    const size_t column = size_t(currentLanguage) + 1;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t feed = rest.find('\n');
        // On a last line without a line feed, find gives npos and substr takes all that is left.
        std::string_view line = rest.substr(0, feed);
        rest = feed == rest.npos ? std::string_view() : rest.substr(feed + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string> fields = SplitCsvLine(line);
        const std::string key = fields.empty() ? std::string() : fields[0];
        // SplitCsvLine drops an empty field after a final comma, so `k,a,` has 2 fields and counts
        // as lacking column 2.
        if (fields.size() <= column) {
            engine::Log::Error(engine::Str("红包文本表缺少语言列,停止读取:", key));
            return;
        }
        // emplace leaves an existing entry alone, so the first text of a repeated key is the one
        // kept.
        if (!localization->emplace(key, fields[column]).second) {
            engine::Log::Error(engine::Str("红包文本表键重复,停止读取:", key));
            return;
        }
    }
}

const std::string* Red1LanguageLocalizationManager::Find(std::string_view key) {
    if (!localization) LoadLocalization();
    // The map's std::less<> lets it search by string_view without building a string.
    auto it = localization->find(key);
    return it == localization->end() ? nullptr : &it->second;
}

std::string Red1LanguageLocalizationManager::GetString(std::string_view key) {
    const std::string* found = Find(key);
    if (!found) return std::string(kNotFound);
    std::string text = *found;
    ReplaceAll(text, "*", RedPacketMyLangUtil::Paipai());
    return text;
}

std::string Red1LanguageLocalizationManager::GetString(std::string_view key, std::string_view xxx) {
    const std::string* found = Find(key);
    if (!found) return std::string(kNotFound);
    std::string text = *found;
    ReplaceAll(text, "XXX", xxx);
    return text;
}

std::string Red1LanguageLocalizationManager::GetString(std::string_view key, std::string_view xxx,
                                                       std::string_view yyy) {
    const std::string* found = Find(key);
    if (!found) return std::string(kNotFound);
    std::string text = *found;
    // `xxx` goes in first, so a "YYY" inside it is replaced by the next step too.
    ReplaceAll(text, "XXX", xxx);
    ReplaceAll(text, "YYY", yyy);
    return text;
}

}  // namespace vumo::cashRedPacket
