#pragma once
// Utilities shared by every subsystem: the clock in Unix milliseconds, day tests and time
// texts, the request signature, install and account ids, flat JSON dictionaries, version
// comparison and the lookup of a record type by name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/DateTime.h"
#include "framework/util/TextEncoding.h"
#include "framework/util/TypeName.h"

namespace VumoGames::Utils {

// A record type found by name: what GetClassByName answers.
struct ClassInfo {
    std::string fullName;  // with namespaces, dotted: "GameNet.GCData_Rank"
    std::string name;      // without: "GCData_Rank"
    std::type_index type;
    std::type_index baseType;                       // what `create` answers
    std::function<std::shared_ptr<void>()> create;  // a new record, as its base

    // A new record seen as `Base`; null unless the type was registered with that base.
    template <class Base>
    std::shared_ptr<Base> CreateAs() const {
        if (baseType != std::type_index(typeid(Base))) return nullptr;
        return std::static_pointer_cast<Base>(create());
    }
};

class GameUtils {
public:
    // Player-preference keys and constants.
    static constexpr std::string_view CommonUtils_UDID = "__CommonUtils_UDID___";
    static constexpr std::string_view CommonUtils_OpenRewardAdTimes = "OpenRewardAdTimes";
    static constexpr std::string_view CommonUtils_TRACKIO = "TrackIOInit";
    static constexpr std::string_view CommonUtils_APPACTIVE = "APP_Active";
    static constexpr std::string_view CommonUtils_PlayerID = "PlayerId";
    static constexpr std::string_view CommonUtils_UserType = "Red_User_Type";
    static constexpr std::string_view CommonUtils_SubUserType = "Red_Sub_User_Type";
    static constexpr int64_t DAY_IN_MILLIS = 86400000;
    static constexpr int64_t HOUR_IN_MILLIS = 3600000;
    static constexpr int64_t MINUTE_IN_MILLIS = 60000;
    static constexpr int64_t Jan1st1970 = 0;  // the epoch of every millisecond value

    // Time; every millisecond value counts from 1970-01-01 00:00:00 UTC.
    static int64_t CurrentTimeMillis();
    static engine::DateTime ConvertTimeMillis(int64_t ms);  // UTC
    // False for 0; else whether the UTC date of `ms` is today's.
    static bool isSameDay(int64_t ms);
    // UTC midnight of the day of `ms` (of today for 0).
    static int64_t getTodayZeroTime(int64_t ms);
    // Whole days between the calendar dates; negative when `old` is later.
    static int GetTimeIntervalDays(const engine::DateTime& old, const engine::DateTime& now);
    static std::string TimeFormat(const engine::DateTime& time);  // "yyyy/MM/dd HH:mm:ss"
    // "hh:mm:ss" of a duration; the hours are not wrapped and keep all their digits.
    static std::string formatLeftTime(int64_t ms);
    // Runs the action and logs how long it took.
    static void RecordTime(const std::function<void()>& action, std::string_view name);

    // Identity and signing. Ids are never logged.
    static std::string GetUDID();
    static std::string GetAccount();
    static std::string GetUserLabel();
    // Where GetAccount reads the Android id (the device bridge); the default asks the
    // engine's Android stand-in.
    static void SetAndroidIdSource(std::function<std::string()> source);
    // The application settings' signing key (vumoMd5Key).
    static void SetSignKey(std::string key);
    // MD5 of decimal userID, content, decimal time and the signing key, in lower-case hex.
    static std::string GetNetSign(int64_t userID, std::string_view content,
                                  int64_t currentTimeMillis);
    // 32 lower-case hex digits of the UTF-8 bytes; empty for an empty text.
    static std::string MD5Encrypt(std::string_view text);
    // The 16 middle digits (from the 9th) when `length` is 16; else the 32-digit form.
    static std::string MD5Encrypt(std::string_view text, int length);
    // The same over the text's bytes in `encoding`; empty (logged) when the text cannot be
    // written in it.
    static std::string MD5Encrypt(std::string_view text, const TextEncoding& encoding);

    // Text and JSON.
    // "{" + entries "\"key\": \"value\"" joined by "," + "}", inserted unescaped.
    template <class Dictionary>
    static std::string DictionaryToJson(const Dictionary& dictionary) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += key;
            out += "\": \"";
            out += value;
            out += '"';
        }
        return out + "}";
    }
    // Each top-level key with the text form of its value; empty (logged) for anything but an
    // object.
    static std::map<std::string, std::string> JsonToDictionary(std::string_view json);
    static std::string Capitialize(std::string_view text);
    // 1, 0 or -1 comparing dotted versions part by part ("1.2" equals "1.2.0"); a part that is
    // not a number is logged and counts as 0.
    static int compareVersion(std::string_view a, std::string_view b);

    // Types: records register once (usually at start-up), lookups go by full name first and
    // then by simple name, each in order of registration.
    template <class T, class Base = T>
    static const ClassInfo& RegisterClass(std::string fullName = FullTypeNameOf<T>()) {
        static_assert(std::is_base_of_v<Base, T>);
        return AddClass(ClassInfo{std::move(fullName), {}, typeid(T), typeid(Base), [] {
                                      return std::static_pointer_cast<void>(
                                          std::shared_ptr<Base>(std::make_shared<T>()));
                                  }});
    }
    static const ClassInfo* GetClassByName(std::string_view typeName);
    // The screen size in pixels (the device bridge's).
    static float screenBoundsWidth();
    static float screenBoundsHeight();

    // Switches the engine's log output (errors still reach the listeners).
    static void DebugLogState(bool enabled);

private:
    static const ClassInfo& AddClass(ClassInfo info);
};

}  // namespace VumoGames::Utils
