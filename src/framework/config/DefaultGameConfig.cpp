#include "framework/config/DefaultGameConfig.h"

#include "engine/json/JsonMapper.h"

namespace VumoGames::Config {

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
