/*
 * Finds a level's clip in the built-in folder, then in the cache, and downloads it as a last
 * resort. LoadSong checks the name and starts LoadRoutine, which fills levelClip and reports
 * through one of two callbacks. Cached clips are named by pass number, and the clean-up relies on
 * this to delete levels already behind the player. Deleting runs on pool threads that get copies
 * of the values they need, while loading is a routine spread over frames.
 */
#include "game/SongDataManager.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/web/WebRequest.h"
#include "game/GameplayConstants.h"
#include "game/LoadManager.h"

namespace fs = std::filesystem;
using GameBrisko::Game::Common::GameplayConstants;

namespace {

// Lists "*.jpg" of `dir` and deletes those whose name up to the first "." is a number below
// `levelId`. Runs on a pool thread; touches nothing but the files.
void CleanUp(const std::string& dir, int levelId) {
    engine::Log::Info("删除音乐缓存池");
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    if (ec) return;
    for (; it != end; it.increment(ec)) {
        if (ec) return;
        const fs::path& path = it->path();
        if (path.extension() != ".jpg") continue;
        std::string name = path.filename().string();
        int64_t number = 0;
        if (!engine::ParseInt(std::string_view(name).substr(0, name.find('.')), number)) continue;
        // At level 12, 11.jpg is deleted while 12.jpg and 13.jpg stay.
        if (number >= levelId) continue;
        engine::Log::Info(engine::Str("Delete==", path.string()));
        // A failed delete does not stop the sweep, as the next increment sets the error code anew.
        fs::remove(path, ec);
    }
}

}  // namespace

// Without a source the level is 0, so the clean-up keeps every file numbered 0 or above.
int SongDataManager::CurrentLevelId() {
    return currentLevelSource ? currentLevelSource() : 0;
}

// Letters, digits, underscore and hyphen pass, up to 64 characters. Dots and slashes do not, so a
// name cannot lead out of its folder. The cast is needed because isalnum is undefined for negative
// char values.
bool SongDataManager::IsValidFileName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

void SongDataManager::AwakeValidly() {
    cachePath = engine::Application::persistentDataPath() + "/Music";
    localPath = engine::Application::streamingAssetsPath() + "/LocalMusic";
}

void SongDataManager::Init() {
    StartCleanUp();
}

void SongDataManager::OnDestroy() {
    // While the engine shuts down its pool is already joined and this is skipped; the next
    // start cleans up instead.
    StartCleanUp();
}

void SongDataManager::StartCleanUp() {
    // The path is empty until AwakeValidly has run, and there is no pool to use without an engine.
    if (cachePath.empty() || !engine::Engine::Exists()) return;
    // The level id is read here, on the main thread that owns it.
    engine::Engine::Get().Pool().Run(
        [dir = cachePath, levelId = CurrentLevelId()] { CleanUp(dir, levelId); });
}

// The files hold audio under a .jpg name. CleanUp filters by that extension, so the two must
// change together.
std::string SongDataManager::CacheFile(const std::string& name) const {
    return engine::Format("{0}/{1}.jpg", cachePath, name);
}

std::string SongDataManager::LocalFile(const std::string& name) const {
    return engine::Format("{0}/{1}.text", localPath, name);
}

// The delete is queued on the pool, so the file may still be there when this returns.
void SongDataManager::SyncDelete(const std::string& name) {
    if (!IsValidFileName(name) || !engine::Engine::Exists()) return;
    engine::Engine::Get().Pool().Run([path = CacheFile(name), name] {
        std::error_code ec;
        if (!fs::exists(path, ec)) return;
        engine::Log::Info(engine::Str("Delete=======", name));
        fs::remove(path, ec);
    });
}

bool SongDataManager::SaveSong(std::span<const uint8_t> bytes, const std::string& name) {
    if (!IsValidFileName(name)) return false;
    std::error_code ec;
    fs::create_directories(cachePath, ec);
    // Writing goes to a .part file first, so the final name does not show a clip while it is still
    // being written. CleanUp skips such files because their extension is not .jpg.
    std::string path = CacheFile(name), temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            engine::Log::Error(engine::Str("SaveSong: cannot write ", path));
            fs::remove(temp, ec);
            return false;
        }
    }
    // The stream was closed at the end of its block, before the rename.
    fs::rename(temp, path, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

engine::Routine SongDataManager::LoadClip(std::string path,
                                          std::shared_ptr<engine::AudioClip>* out) {
    // Waits a frame before decoding. The out pointer must stay valid over that wait; LoadRoutine's
    // own local does, as it is suspended until this ends.
    co_await engine::NextFrame{};
    *out = engine::AudioClip::FromFile(path);
}

// A null song returns without a callback. A refused name calls error before this returns, while
// other results arrive later from the routine.
void SongDataManager::LoadSong(std::shared_ptr<Song> song, SongAction call, SongAction error) {
    if (!song) return;
    if (!IsValidFileName(song->fileName)) {
        engine::Log::Error(engine::Str("Song ", song->passID, ": refused clip file name"));
        if (error) error(song);
        return;
    }
    StartRoutine(LoadRoutine(std::move(song), std::move(call), std::move(error)), "LoadSong");
}

// The parameters are taken by value because the routine outlives the call that started it. A run
// that reaches its end calls either call or error, once, if that callback was given.
engine::Routine SongDataManager::LoadRoutine(std::shared_ptr<Song> song, SongAction call,
                                             SongAction error) {
    std::error_code ec;
    std::shared_ptr<engine::AudioClip> clip;
    // The built-in clip is found by file name, the cached one by pass number: pass 7 is looked up
    // as 7.jpg in the cache.
    const std::string local = LocalFile(song->fileName);
    const std::string cache = CacheFile(std::to_string(song->passID));
    for (const std::string* path : {&local, &cache}) {
        if (!fs::is_regular_file(*path, ec)) continue;
        if (!GameplayConstants::isSongLoad) LoadManager::Loading(true, LoadingType::SongLoad);
        co_await LoadClip(*path, &clip);
        if (!GameplayConstants::isSongLoad) LoadManager::AddProgress(1);
        if (clip) {
            song->levelClip = std::move(clip);
            if (call) call(song);
            co_return;
        }
        // A damaged cache file is fetched again; the built-in one is left alone.
        if (path == &cache) fs::remove(cache, ec);
    }

    if (!GameplayConstants::isNetworkLoad) LoadManager::Loading(true, LoadingType::NetworkLoad);
    fs::create_directories(cachePath, ec);
    auto request = engine::WebRequest::Get(song->url);
    request->timeoutSeconds = DownloadTimeoutSeconds;
    request->maxBytes = MaxClipBytes;
    request->DownloadToFile(cache);
    request->SetOwner(this);
    request->Send();
    while (!request->IsDone()) {
        if (!GameplayConstants::isNetworkLoad) LoadManager::AddProgress(request->progress());
        co_await engine::NextFrame{};
    }
    // Just the current level's download closes the network step; one for another level leaves it
    // as it is.
    if (song->passID == CurrentLevelId()) LoadManager::Loading(false, LoadingType::NetworkLoad);
    long status = request->responseCode();
    // Both a completed transfer and a 2xx status are required, so a 404 goes to error.
    if (request->result() != engine::WebResult::Success || status < 200 || status > 299) {
        engine::Log::Error(engine::Str("Download Error:", request->error(), " (", status, ")"));
        if (error) error(song);
        co_return;
    }
    if (!fs::is_regular_file(cache, ec) || fs::file_size(cache, ec) == 0) {
        // An empty file left here would be found as a cached clip on the next load.
        fs::remove(cache, ec);
        if (error) error(song);
        co_return;
    }
    co_await LoadClip(cache, &clip);
    if (!clip) {
        // Removing a clip that cannot be decoded makes the next attempt download it again.
        fs::remove(cache, ec);
        if (error) error(song);
        co_return;
    }
    song->levelClip = std::move(clip);
    if (call) call(song);
}
