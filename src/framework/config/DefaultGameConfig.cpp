/*
 * Limits and maps the values of the common configuration. ConfigManager calls ClampRanges on each
 * configuration right after a document is read, before one is picked.
 */
#include "framework/config/DefaultGameConfig.h"

#include <limits>

#include "engine/json/JsonMapper.h"
#include "framework/config/SettingRange.h"

namespace VumoGames::Config {

// ConfigManager finds this method by name at compile time, so renaming it would silently turn the
// limits off.
void DefaultGameConfig::ClampRanges() {
    // PickConfigIndex adds the ratios up and compares the sum with the draw: with 30 and 70, a
    // draw of 29 takes the first and 30 the second. A negative ratio would pull that running sum
    // down.
    ClampSetting("labelRatio", labelRatio, 0, 100);
    // 0 or less means "no repeated preloads"; more than an hour is no cadence.
    ClampSetting("adLoadInterval", adLoadInterval, std::numeric_limits<int>::min(), 3600);
    ClampSetting("openDataTrackerProbability", openDataTrackerProbability, 0.0, 1.0);
    // The upper limit is 1440 minutes, one day.
    ClampSetting("ReenterAdTime", ReenterAdTime, 0, 24 * 60);
    ClampSetting("OpenRedTimes", OpenRedTimes, 0, 100000);
}

// The strings are the document's keys, so changing one breaks the match with existing documents.
void DefaultGameConfig::Map(engine::JsonMapper& m) {
    m("userLabel", userLabel);
    m("labelRatio", labelRatio);
    m("adLoadInterval", adLoadInterval);
    m("preloadAdBeforeShow", preloadAdBeforeShow);
    m("preloadAdAfterClose", preloadAdAfterClose);
    m("preloadBeforeCheck", preloadBeforeCheck);
    m("openErrorReport", openErrorReport);
    m("openDataTracker", openDataTracker);
    m("openQXRDataTracker", openQXRDataTracker);
    m("openNativeTips", openNativeTips);
    m("openDataTrackerBase", openDataTrackerBase);
    m("openDataTrackerProbability", openDataTrackerProbability);
    m("openThinkingDataTracker", openThinkingDataTracker);
    m("openAH", openAH);
    m("openDebugLog", openDebugLog);
    m("openManualADLoad", openManualADLoad);
    m("showAtadInfoParameters", showAtadInfoParameters);
    m("atadInfoParameters", atadInfoParameters);
    m("ReenterAdTime", ReenterAdTime);
    m("trackIOInit", trackIOInit);
    m("OpenRedTimes", OpenRedTimes);
    m("showUserAgreement", showUserAgreement);
}

}  // namespace VumoGames::Config
