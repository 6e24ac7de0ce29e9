#pragma once
// The offline quiz's supply: 40 built-in titles and ten built-in clips per song type.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "game/SongLevelData.h"

namespace engine {
class AudioClip;
}

class LocalSongPoolManager : public SingletonBehaviour<LocalSongPoolManager> {
public:
    using ClipAction = std::function<void(std::shared_ptr<engine::AudioClip>)>;
    static constexpr int Types = 4;
    static constexpr int PerType = 10;

    static const std::array<std::string, Types * PerType> SongNames;
    std::array<std::array<std::string, PerType>, Types> SongName{};  // filled on first use
    bool isInit = false;

    // The level of `passID` (at least 1): titles 1..10 in order, then a random one of them,
    // with two distractors from all 40. `call` receives the clip once it has loaded.
    std::shared_ptr<SongLevelData> GetLevelData(int type, int passID, ClipAction call);
    // The built-in clip of `type` number passID + 1.
    void LoadSong(int type, int passID, ClipAction call);
    // The built-in path of `name` ("0_3").
    std::string GetComplete(const std::string& name) const;

    // Draws come from here; tests seed it.

private:
    void StartClip(int type, int number, ClipAction call);
    static engine::Routine LoadRoutine(std::string path, ClipAction call);
};
