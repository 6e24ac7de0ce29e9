/*
 * Gathers small helpers that share little: day and countdown arithmetic on millisecond times, ids
 * kept in the player preferences, MD5 digests and request signatures, JSON flattening, version
 * comparison and a registry of classes. Lasting state sits in two function-local statics, the
 * settings and the class registry, each with its own mutex. The signing key and the optional id
 * source are put into the settings by their setters, so these should run before the first
 * signature or account lookup. The digest functions all end in one helper that gives lower-case
 * hex, or an empty string on failure.
 */
#include "framework/util/GameUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <mutex>
#include <random>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/startup/GamePlugin.h"

namespace VumoGames::Utils {

namespace {

constexpr std::string_view kAccountKey = "vumo_account";
constexpr std::string_view kUserLabelKey = "userLabel";

// mutex guards both other fields; every reader and setter below takes it.
struct Settings {
    std::mutex mutex;
    std::string signKey;
    std::function<std::string()> androidId;
};

// Built at the first call, which C++ makes thread-safe, so it can be used while other statics are
// still being initialised.
Settings& Current() {
    static Settings settings;
    return settings;
}

std::string Hex(const unsigned char* bytes, size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        // The high half of the byte comes first: 0xAF becomes "af".
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 15];
    }
    return out;
}

std::string Md5Hex(std::string_view data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // EVP_Digest returns 1 only on success. Otherwise the result is empty, so callers can tell it
    // from a digest, which has 32 digits.
    if (EVP_Digest(data.data(), data.size(), md, &len, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("GameUtils: MD5 is unavailable");
        return {};
    }
    return Hex(md, len);
}

// A random (version 4) GUID, as 32 lower-case hex digits.
std::string NewGuidDigits() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) {
        std::random_device rd;
        for (auto& x : b) x = static_cast<unsigned char>(rd());
    }
    // Puts the version into the high half of byte 6, so 0xAB becomes 0x4B and the 13th digit is 4.
    // The next line sets the top bits of byte 8 to 10, so the 17th digit is 8, 9, a or b.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    return Hex(b, sizeof b);
}

std::string NewGuidHyphenated() {
    std::string d = NewGuidDigits();
    return d.substr(0, 8) + "-" + d.substr(8, 4) + "-" + d.substr(12, 4) + "-" + d.substr(16, 4) +
           "-" + d.substr(20);
}

// Entries are held by pointer so that growing the vector does not move them, and none are removed.
// The references and pointers handed out below therefore stay valid after the lock is released.
struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<ClassInfo>> classes;
};

Registry& Classes() {
    static Registry registry;
    return registry;
}

// Rounds down to a UTC midnight. C++ gives a negative remainder for times before 1970, hence the
// correction: -1 ms goes to one day before the epoch, not to 0.
int64_t FloorToDay(int64_t ms) {
    int64_t rest = ms % GameUtils::DAY_IN_MILLIS;
    if (rest < 0) rest += GameUtils::DAY_IN_MILLIS;
    return ms - rest;
}

// Pads but never cuts, so 7 gives "07" and 123 stays "123". Meant for values from 0 up, which
// formatLeftTime ensures.
std::string TwoDigits(int64_t v) {
    if (v == 0) return "00";
    std::string out;
    if (v < 10) out = "0";
    out += std::to_string(v);
    return out;
}

}  // namespace

int64_t GameUtils::CurrentTimeMillis() {
    return engine::NowMillis();
}

engine::DateTime GameUtils::ConvertTimeMillis(int64_t ms) {
    return engine::ToUtc(ms);
}

bool GameUtils::isSameDay(int64_t ms) {
    // Zero stands for "no time recorded" and matches no day; in getTodayZeroTime it means now
    // instead.
    if (ms == 0) return false;
    return FloorToDay(ms) == FloorToDay(CurrentTimeMillis());
}

int64_t GameUtils::getTodayZeroTime(int64_t ms) {
    return FloorToDay(ms == 0 ? CurrentTimeMillis() : ms);
}

// Counts calendar days, not spans of 24 hours, by dropping the time of day first: from 23:59 on
// the 10th to 00:01 on the 11th is 1. The result is negative when old is the later date.
int GameUtils::GetTimeIntervalDays(const engine::DateTime& old, const engine::DateTime& now) {
    auto dateOnly = [](const engine::DateTime& t) {
        engine::DateTime d;
        d.year = t.year;
        d.month = t.month;
        d.day = t.day;
        return engine::FromUtc(d);
    };
    return int((dateOnly(now) - dateOnly(old)) / DAY_IN_MILLIS);
}

std::string GameUtils::TimeFormat(const engine::DateTime& time) {
    return engine::FormatDateTime(time, "yyyy/MM/dd HH:mm:ss");
}

std::string GameUtils::formatLeftTime(int64_t ms) {
    if (ms < 0) ms = 0;  // a countdown past its end shows zero
    // Hours do not roll over into days. For 3725000 ms this gives 1 hour, then 2 minutes and 5
    // seconds, shown as "01:02:05"; a started second is dropped.
    int64_t hours = ms / HOUR_IN_MILLIS;
    int64_t minutes = ms % HOUR_IN_MILLIS / MINUTE_IN_MILLIS;
    int64_t seconds = ms % MINUTE_IN_MILLIS / 1000;
    return engine::Format("{0}:{1}:{2}", TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds));
}

void GameUtils::RecordTime(const std::function<void()>& action, std::string_view name) {
    // steady_clock is not affected when the system time is changed during the action. If the
    // action throws, nothing is logged.
    auto start = std::chrono::steady_clock::now();
    action();
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - start)
                       .count();
    engine::Log::Info(engine::Str("Execute ", name, ": ", int64_t(elapsed), "ms"));
}

std::string GameUtils::GetUDID() {
    if (engine::PlayerPrefs::HasKey(CommonUtils_UDID))
        return engine::PlayerPrefs::GetString(CommonUtils_UDID);
    // Made only once; later calls return the stored text, so the id stays the same as long as the
    // preferences keep it.
    std::string udid = NewGuidHyphenated() + "-" + std::to_string(CurrentTimeMillis());
    engine::PlayerPrefs::SetString(CommonUtils_UDID, udid);
    return udid;
}

// Tries the source or device id, then a stored account, then makes a new one and stores it. An id
// from the source or device is returned without being stored, so the answer can change if that id
// appears or vanishes later.
std::string GameUtils::GetAccount() {
    std::function<std::string()> source;
    {
        Settings& s = Current();
        std::lock_guard lock(s.mutex);
        // Copied out so that the source runs without the lock; one that called a setter here would
        // otherwise block on the same mutex.
        source = s.androidId;
    }
    std::string account = source ? source() : engine::AndroidBridge::DeviceId();
    if (!account.empty()) return account;
    account = engine::PlayerPrefs::GetString(kAccountKey);
    if (!account.empty()) return account;
    account = NewGuidDigits();
    engine::PlayerPrefs::SetString(kAccountKey, account);
    return account;
}

std::string GameUtils::GetUserLabel() {
    return engine::PlayerPrefs::GetString(kUserLabelKey);
}

// An empty function puts GetAccount back on the device id.
void GameUtils::SetAndroidIdSource(std::function<std::string()> source) {
    Settings& s = Current();
    std::lock_guard lock(s.mutex);
    s.androidId = std::move(source);
}

void GameUtils::SetSignKey(std::string key) {
    Settings& s = Current();
    std::lock_guard lock(s.mutex);
    s.signKey = std::move(key);
}

std::string GameUtils::GetNetSign(int64_t userID, std::string_view content,
                                  int64_t currentTimeMillis) {
    // The order of the parts is fixed: user 7, content "ab" and time 1000 give "7ab1000" followed
    // by the key, and any change here changes every signature.
    std::string text = std::to_string(userID);
    text += content;
    text += std::to_string(currentTimeMillis);
    {
        Settings& s = Current();
        std::lock_guard lock(s.mutex);
        if (s.signKey.empty()) engine::Log::Error("GameUtils: no signing key is set");
        text += s.signKey;
    }
    return Md5Hex(text);
}

std::string GameUtils::MD5Encrypt(std::string_view text) {
    // Empty text gives an empty result, not the MD5 of no data.
    if (text.empty()) return {};
    return Md5Hex(text);
}

std::string GameUtils::MD5Encrypt(std::string_view text, int length) {
    std::string full = MD5Encrypt(text);
    // The 16-digit form is the middle of the full digest, leaving out 8 digits at each end. Any
    // other length returns all 32.
    if (length == 16 && full.size() == 32) return full.substr(8, 16);
    return full;
}

std::string GameUtils::MD5Encrypt(std::string_view text, const TextEncoding& encoding) {
    if (text.empty()) return {};
    auto bytes = encoding.GetBytes(text);
    // The digest depends on the encoding's bytes, so the same text can give different results; if
    // no bytes come back, the result is empty.
    return bytes ? Md5Hex(*bytes) : std::string();
}

float GameUtils::screenBoundsWidth() {
    return float(GamePlugin::screenBoundsWidth());
}

float GameUtils::screenBoundsHeight() {
    return float(GamePlugin::screenBoundsHeight());
}

// Flattens only the top level: numbers, arrays and nested objects are kept as their JSON text. A
// null and an empty string both come out as "", and text that is no object gives an empty map and
// a warning.
std::map<std::string, std::string> GameUtils::JsonToDictionary(std::string_view json) {
    std::map<std::string, std::string> out;
    engine::JsonValue doc = engine::Json::Parse(json);
    if (!doc.IsObject()) {
        engine::Log::Warning("JsonToDictionary: the text is not a JSON object");
        return out;
    }
    for (const std::string& key : doc.Keys()) {
        engine::JsonValue v = doc.Get(key);
        if (v.IsString())
            out[key] = v.AsString();
        else if (v.IsBool())
            out[key] = v.AsBool() ? "True" : "False";
        else if (v.IsNull())
            out[key] = "";
        else
            out[key] = v.Dump();
    }
    return out;
}

std::string GameUtils::Capitialize(std::string_view text) {
    std::string out(text);
    // Changes only a first letter from a to z, independent of locale, and leaves other bytes
    // alone.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
    return out;
}

int GameUtils::compareVersion(std::string_view a, std::string_view b) {
    auto split = [](std::string_view s) {
        std::vector<std::string_view> parts;
        size_t start = 0;
        for (;;) {
            size_t dot = s.find('.', start);
            // At the last part dot is npos and the count becomes huge, which substr cuts to the
            // end of the text.
            parts.push_back(s.substr(start, dot - start));
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        return parts;
    };
    auto number = [](std::string_view part) {
        int64_t v = 0;
        if (!engine::ParseInt(part, v)) {
            engine::Log::Error(engine::Str("compareVersion: not a number: \"", part, "\""));
            return int64_t(0);
        }
        return v;
    };
    std::vector<std::string_view> pa = split(a), pb = split(b);
    // Parts are compared as numbers, so 1.10 is above 1.9, and missing ones count as 0, so 1.2
    // equals 1.2.0. The first difference decides, and later parts are not even parsed.
    for (size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
        int64_t x = i < pa.size() ? number(pa[i]) : 0;
        int64_t y = i < pb.size() ? number(pb[i]) : 0;
        if (x > y) return 1;
        if (x < y) return -1;
    }
    return 0;
}

const ClassInfo& GameUtils::AddClass(ClassInfo info) {
    size_t dot = info.fullName.rfind('.');
    info.name = dot == std::string::npos ? info.fullName : info.fullName.substr(dot + 1);
    Registry& r = Classes();
    std::lock_guard lock(r.mutex);
    // Adding the same type and full name again returns the first entry and drops the new one, so
    // repeated registration does no harm.
    for (auto& c : r.classes)
        if (c->type == info.type && c->fullName == info.fullName) return *c;
    r.classes.push_back(std::make_unique<ClassInfo>(std::move(info)));
    return *r.classes.back();
}

const ClassInfo* GameUtils::GetClassByName(std::string_view typeName) {
    Registry& r = Classes();
    std::lock_guard lock(r.mutex);
    // All full names are tried before any short one, so an exact match wins over an earlier class
    // that merely ends in that name. Among equal short names the first registered is returned.
    for (auto& c : r.classes)
        if (c->fullName == typeName) return c.get();
    for (auto& c : r.classes)
        if (c->name == typeName) return c.get();
    return nullptr;
}

void GameUtils::DebugLogState(bool enabled) {
    engine::Log::SetEnabled(enabled);
}

}  // namespace VumoGames::Utils
