/*
 * Holds one configuration variant as plain public fields and exposes them through the IGameConfig
 * getters. The fields are filled by Map, then limited by ClampRanges, and read by the loader
 * through getters such as getUserLabel and getLabelRatio. The initial values matter on their own,
 * because ConfigManager hands out a default-constructed object until a configuration has been
 * chosen.
 */
#pragma once
// The remote configuration's common switches and values, read from JSON by field name.
#include <string>
#include <vector>

#include "framework/config/IGameConfig.h"

namespace engine {
class JsonMapper;
}

namespace VumoGames::Config {

// ConfigManager copies the chosen object for its callbacks and for sharing, so the fields must
// stay copyable and own their data.
class DefaultGameConfig : public IGameConfig {
public:
    // This label ties a player to a variant: it is stored after the choice and looked up on the
    // next one. If a document no longer contains the stored label, the player is drawn again by
    // ratio. When two variants share a label, the first in the list wins.
    std::string userLabel = "UserA";
    // Draws run from 0 to 99, so a first variant left at 100 takes every player who has no
    // matching label.
    int labelRatio = 100;    // percent of players
    int adLoadInterval = 4;  // seconds between repeated preloads; 0 or less: none
    bool preloadAdBeforeShow = false;
    bool preloadAdAfterClose = false;
    bool preloadBeforeCheck = false;
    bool openErrorReport = false;
    bool openDataTracker = false;
    bool openQXRDataTracker = false;
    bool openNativeTips = false;
    bool openDataTrackerBase = false;
    double openDataTrackerProbability = 1.0;
    bool openThinkingDataTracker = false;
    bool openAH = false;
    bool openDebugLog = false;
    bool openManualADLoad = false;
    bool showAtadInfoParameters = false;
    std::vector<std::string> atadInfoParameters;
    int ReenterAdTime = 3;  // minutes between foreground splash ads
    int trackIOInit = 0;
    int OpenRedTimes = 5;
    // No getter here exposes this field, so callers need the concrete type to read it.
    bool showUserAgreement = true;

    void Map(engine::JsonMapper& m);
    // Brings the intervals and counts into sane ranges, logging each value it replaces.
    void ClampRanges();

    std::string getUserLabel() const override { return userLabel; }
    int getLabelRatio() const override { return labelRatio; }
    int getAdLoadInterval() const override { return adLoadInterval; }
    bool shouldPreloadAdBeforeShow() const override { return preloadAdBeforeShow; }
    bool shouldPreloadAdAfterClose() const override { return preloadAdAfterClose; }
    bool shouldPreLoadBeforeCheck() const override { return preloadBeforeCheck; }
    bool shouldOpenErrorReport() const override { return openErrorReport; }
    bool shouldOpenDataTracker() const override { return openDataTracker; }
    bool shouldOpenQXRDataTracker() const override { return openQXRDataTracker; }
    bool shouldOpenNativeTips() const override { return openNativeTips; }
    bool shouldOpenDataTrackerBase() const override { return openDataTrackerBase; }
    double shouldOpenDataTrackerProbability() const override { return openDataTrackerProbability; }
    bool shouldOpenThinkingDataTracker() const override { return openThinkingDataTracker; }
    bool shouldOpenAH() const override { return openAH; }
    // The loader passes this to the engine's log switch after a configuration is chosen, so the
    // default of false turns logging off.
    bool shouldOpenDebugLog() const override { return openDebugLog; }
    bool shouldOpenADManualLoad() const override { return openManualADLoad; }
    bool getShowAtadInfoParameters() const override { return showAtadInfoParameters; }
    // Returns a copy, so changing the result leaves the configuration as it is.
    std::vector<std::string> getAtadInfoParameters() const override { return atadInfoParameters; }
    int getReenterAdTime() const override { return ReenterAdTime; }
    int getTrackIOInit() const override { return trackIOInit; }
    int getOpenRedTimes() const override { return OpenRedTimes; }
};

}  // namespace VumoGames::Config
