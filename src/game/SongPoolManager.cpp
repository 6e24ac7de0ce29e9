/*
 * Keeps the quiz supplied through two queues that fill at different times: a listed level's
 * choices are queued at once, its song only when the clip has loaded. Each download ends in
 * OnLoaded, which queues the song, or in OnFailed, which starts it again after a growing delay.
 * The getters remove what they return, so the caller becomes responsible for it. The failure
 * counts and the refused ids are kept per level id beside the queues.
 */
#include "game/SongPoolManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "game/LoadManager.h"
#include "game/SongDataManager.h"
#include "net/GCData.h"

namespace {

template <class T>
auto FindId(const std::vector<std::shared_ptr<T>>& queue, int passID) {
    return std::find_if(queue.begin(), queue.end(),
                        [passID](const std::shared_ptr<T>& e) { return e->passID == passID; });
}

template <class T>
std::shared_ptr<T> TakeId(std::vector<std::shared_ptr<T>>& queue, int passID) {
    auto it = FindId(queue, passID);
    if (it == queue.end()) return nullptr;
    // Move the pointer out before erasing, because erase destroys the slot and invalidates the
    // iterator.
    std::shared_ptr<T> found = std::move(*it);
    queue.erase(it);
    return found;
}

}  // namespace

// An empty or unparsable list changes nothing. Entries are judged one by one, so a bad entry
// doesn't stop those after it.
void SongPoolManager::AddGuessList(const std::string& reservePassList) {
    if (reservePassList.empty()) return;
    std::vector<GameNet::GCData_Song_Guess_List> list;
    if (!engine::Json::Read(reservePassList, list)) return;
    for (auto& item : list) {
        // Levels count from 1; an id the reply could not give as one (too large for an int
        // reads as 0) is no level the quiz can reach, and queued it would be waited for.
        if (item.passID < 1) {
            engine::Log::Error(engine::Str("Song list: level id ", item.passID, " refused"));
            continue;
        }
        // Levels queued earlier in this loop count too, so an id listed twice keeps its first
        // entry and starts one load.
        if (HasLevel(item.passID)) continue;
        // A name that could reach outside the clip folders is never loaded; its level could
        // only wait for a clip that does not come.
        if (!SongDataManager::IsValidFileName(item.fileName)) {
            engine::Log::Error(engine::Str("Song ", item.passID, ": refused clip file name"));
            // Remembering the id lets WaitForSong end instead of polling for a song that never
            // arrives.
            refused_.insert(item.passID);
            continue;
        }
        // A later list with a usable name lifts an earlier refusal.
        refused_.erase(item.passID);
        auto level = std::make_shared<SongLevelData>();
        level->passID = item.passID;
        level->names = std::move(item.names);
        levelQueue.push_back(std::move(level));
        auto song = std::make_shared<Song>();
        song->passID = item.passID;
        song->fileName = std::move(item.fileName);
        // Read the name from the song, since the list item's string has just been moved away.
        song->url = ClipHostUrl + "song/clips/" + song->fileName + ".mp3";
        Load(std::move(song));
    }
}

bool SongPoolManager::HasLevelData() const {
    engine::Log::Info(engine::Str("Cache Debug:关卡缓存数量 Count =", levelQueue.size()));
    return !levelQueue.empty();
}

bool SongPoolManager::HasLevelData(int passID) const {
    if (HasLevel(passID)) return true;
    engine::Log::Info(engine::Str("Cache Debug:关卡缓存池中没有 passID =", passID));
    return false;
}

bool SongPoolManager::HasLevel(int levelId) const {
    return FindId(levelQueue, levelId) != levelQueue.end();
}

std::shared_ptr<SongLevelData> SongPoolManager::GetLevelData(int passID) {
    return TakeId(levelQueue, passID);
}

std::shared_ptr<Song> SongPoolManager::GetSongData(int passID) {
    return TakeId(SongQueue, passID);
}

void SongPoolManager::Delete(const std::string& name) {
    if (auto* data = SongDataManager::Instance()) data->SyncDelete(name);
}

// For a song already taken out: a successful load puts it back at the end of the song queue.
void SongPoolManager::AgainLoadSong(std::shared_ptr<Song> song) {
    if (song) Load(std::move(song));
}

void SongPoolManager::Empty() {
    levelQueue.clear();
    SongQueue.clear();
    failures_.clear();
    refused_.clear();
}

// The wait comes before the look, so even a song already queued is handed over after 3 seconds.
// The pool is looked up anew on each round, and a round without one just waits again.
engine::Routine SongPoolManager::WaitForSong(int passID,
                                             std::function<void(std::shared_ptr<Song>)> found) {
    for (;;) {
        co_await engine::WaitSeconds{3};
        auto* pool = SongPoolManager::Instance();
        if (!pool) continue;
        if (pool->IsRefused(passID)) co_return;
        if (auto song = pool->GetSongData(passID)) {
            if (found) found(std::move(song));
            co_return;
        }
    }
}

// Doubles per failure: 1 gives 1 s, 2 gives 2 s, 5 gives 16 s, and 6 would give 32 s but is capped
// at 30. The clamp keeps the exponent between 0 and 16, so 0 failures also gives 1 s and a huge
// count can't overflow.
float SongPoolManager::RetryDelay(int failures) {
    return std::min(MaxRetryDelay, std::ldexp(1.f, std::clamp(failures - 1, 0, 16)));
}

void SongPoolManager::Load(std::shared_ptr<Song> song) {
    SongDataManager* data = SongDataManager::Instance();
    if (!data) return;
    // The load may finish after this component is gone; the handle then tests false and the result
    // is dropped.
    engine::Handle<SongPoolManager> self(this);
    data->LoadSong(
        std::move(song),
        [self](std::shared_ptr<Song> s) {
            if (self) self->OnLoaded(std::move(s));
        },
        [self](std::shared_ptr<Song> s) {
            if (self) self->OnFailed(std::move(s));
        });
}

void SongPoolManager::OnLoaded(std::shared_ptr<Song> song) {
    failures_.erase(song->passID);
    // Copy the id now, as the song pointer is empty after the move below.
    int id = song->passID;
    SongQueue.push_back(std::move(song));
    // Only the song of the level being played ends the loading display; clips fetched ahead leave
    // it alone.
    if (id == SongDataManager::CurrentLevelId()) LoadManager::Loading(false, LoadingType::SongLoad);
}

void SongPoolManager::OnFailed(std::shared_ptr<Song> song) {
    // A refused name would fail the same way forever.
    if (!SongDataManager::IsValidFileName(song->fileName)) return;
    // A new id starts from zero, so its first failure counts as 1. A successful load erases the
    // count.
    int failures = ++failures_[song->passID];
    StartRoutine(RetryLater(std::move(song), RetryDelay(failures)), "RetrySong");
}

// The song is taken by value so that the suspended routine keeps it alive during the wait.
engine::Routine SongPoolManager::RetryLater(std::shared_ptr<Song> song, float seconds) {
    co_await engine::WaitSeconds{seconds};
    Load(std::move(song));
}
