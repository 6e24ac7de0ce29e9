#pragma once
// The song quiz's supply: a queue of level data (answer choices) and a queue of songs whose
// clips have loaded, filled from the reserve lists the servers send. Every listed level starts
// its clip load when it is queued, so the quiz normally finds the next clip ready.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "game/Song.h"
#include "game/SongLevelData.h"

class SongPoolManager : public SingletonBehaviour<SongPoolManager> {
public:
    // The clip host's base address (with its trailing "/"); clips live under "song/clips/".
    static inline std::string ClipHostUrl;
    static constexpr float MaxRetryDelay = 30;

    std::vector<std::shared_ptr<SongLevelData>> levelQueue;
    std::vector<std::shared_ptr<Song>> SongQueue;
    bool isInit = false;
    int limit = 2;           // not used
    bool isPreload = false;  // not used

    void Init() { isInit = true; }
    // Queues the levels of a JSON array of GCData_Song_Guess_List not already queued and
    // starts loading their clips. Level ids below 1 (or too large to read) are left out.
    void AddGuessList(const std::string& reservePassList);
    bool HasLevelData() const;
    bool HasLevelData(int passID) const;
    bool HasLevel(int levelId) const;
    // Removes and answers the first entry with that id; null when none.
    std::shared_ptr<SongLevelData> GetLevelData(int passID);
    bool HasSong() const { return !SongQueue.empty(); }
    std::shared_ptr<Song> GetSongData(int passID);
    void Delete(const std::string& name);
    void AgainLoadSong(std::shared_ptr<Song> song);
    void Empty();
    void Song_Change_Type(int) {}
    // The level's clip name was refused: no clip will ever come for it, so it is not queued.
    bool IsRefused(int passID) const { return refused_.contains(passID); }

    // Looks for the song of `passID` every 3 seconds until it is queued, takes it out and
    // hands it to `found`. Run it on the component that waits.
    static engine::Routine WaitForSong(int passID,
                                       std::function<void(std::shared_ptr<Song>)> found);

    // Seconds before the next attempt after `failures` failed downloads: 1, 2, 4 ... 30.
    static float RetryDelay(int failures);

private:
    void Load(std::shared_ptr<Song> song);
    void OnLoaded(std::shared_ptr<Song> song);
    void OnFailed(std::shared_ptr<Song> song);
    engine::Routine RetryLater(std::shared_ptr<Song> song, float seconds);

    std::unordered_map<int, int> failures_;  // failed attempts per level id
    std::unordered_set<int> refused_;        // levels listed with a refused clip name
};
