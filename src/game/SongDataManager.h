#pragma once
// Finds each level's clip: a built-in file, then the disk cache, then a download from the clip
// host written to the cache and played from there. Removes the cache files of passed levels on
// a pool thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "game/Song.h"

namespace engine {
class AudioClip;
}

class SongDataManager : public SingletonBehaviour<SongDataManager> {
public:
    using SongAction = std::function<void(std::shared_ptr<Song>)>;

    static inline int64_t MaxClipBytes = 16 * 1024 * 1024;  // a larger body fails the download
    static constexpr int DownloadTimeoutSeconds = 5;

    // The level the player is on (Main's), 0 without a Main.
    static int CurrentLevelId();
    // Where that level lives: Main, above the song supply, sets it while it lives.
    static inline std::function<int()> currentLevelSource;
    // Server file names that may become paths: [A-Za-z0-9_-]{1,64}.
    static bool IsValidFileName(std::string_view name);

    std::string cachePath;                 // <persistent>/Music
    std::string localPath;                 // <streaming assets>/LocalMusic
    std::string nodeLocalPath = "/Music";  // not used

    // Starts the cache clean-up on a pool thread.
    void Init();
    // `call` gets the song with its clip; `error` the song when the download failed or the
    // name was refused (IsValidFileName).
    void LoadSong(std::shared_ptr<Song> song, SongAction call, SongAction error);
    // Deletes the cache file `name`.jpg on a pool thread.
    void SyncDelete(const std::string& name);
    // Writes through a temporary file, so a reader never sees half a clip. False on failure.
    bool SaveSong(std::span<const uint8_t> bytes, const std::string& name);

    std::string CacheFile(const std::string& name) const;  // plain paths
    std::string LocalFile(const std::string& name) const;
    std::string GetComplete(const std::string& name) const { return "file://" + CacheFile(name); }
    std::string GetLocalComplete(const std::string& name) const {
        return "file://" + LocalFile(name);
    }
    std::string GetLocalComplete2(const std::string& name) const { return LocalFile(name); }

    // Loads an MP3 file across a frame; null when it cannot be read or decoded.
    static engine::Routine LoadClip(std::string path, std::shared_ptr<engine::AudioClip>* out);

protected:
    void AwakeValidly() override;
    void OnDestroy() override;

private:
    void StartCleanUp();
    engine::Routine LoadRoutine(std::shared_ptr<Song> song, SongAction call, SongAction error);
};
