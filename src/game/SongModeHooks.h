#pragma once
// What the song-mode windows need from the start-up component (`Main`), the level controller
// (`SongManager`, `GuessSongScene`), the scene flow (`ScenesManager`) and the native-ad view.
// Those components set the hooks when they are created; an unset hook is skipped, and an unset
// getter answers the value given beside it.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

struct SongModeHooks {
    // Main: the record of the first song, the stored level counter and the values it keeps.
    std::function<void(const std::string& songName, int levelId)> statistics;
    std::function<void()> nextLevel;
    std::function<int()> realLevelId;  // 0
    std::function<void(int levelId)> setRealLevelId;
    std::function<int()> errorCount;  // 0
    std::function<void(int lifeState)> setLifeState;
    std::function<int()> songCount;              // 0
    std::function<int()> totalPassCount;         // 0
    std::function<int()> onlineRewardCount;      // 0
    std::function<std::string()> firstSongTime;  // ""
    std::function<std::string()> firstSongName;  // ""
    // SongManager.NextError: starts the next song level.
    std::function<void()> songNextError;
    // ScenesManager and GuessSongScene.
    std::function<void()> openFillGameScene;
    std::function<bool()> canEnterGame;  // false
    std::function<void(bool isNew)> startFillingGame;
    std::function<engine::GameObject*()> endWindowParent;  // null: stays where it is
    // The native ad shown inside `area` at `placement`, and its removal.
    std::function<void(engine::GameObject* area, const std::string& placement)> showNative;
    std::function<void()> hideNative;

    static SongModeHooks& Get();
    // Every hook cleared (a new run in tests).
    static void Reset();
};
