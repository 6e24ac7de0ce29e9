#pragma once
// The red-packet module's sound player: short effects from "Sounds/" on a small pool of audio
// sources kept on the persistent object "RedPacketSoundManager", and an optional looped
// background track. Made on first use; main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace vumo::cashRedPacket {

// What the module tells the host it played (RedPacketListener::OnPlaySound).
enum class RedPacketSoundEnum : int {
    GetRedPacket = 0,
};

class RedPacketSoundManager {
public:
    static inline const std::string getDiamondReward = "getDiamondReward";
    static inline const std::string wheelItem = "red3wheelitem";
    static inline const std::string redComing = "redComing";
    // A wheel tick sooner than this after the last one is skipped.
    static constexpr double kWheelItemMinInterval = 0.01;

    // Created on first use (again after the engine was replaced).
    static RedPacketSoundManager& Instance();

    // Plays one effect at `volume`, muted while the host mutes game sounds.
    void PlaySound(std::string_view soundName, float volume);
    // "Sounds/" + name, loaded once; a missing clip is logged and remembered as missing.
    std::shared_ptr<engine::AudioClip> GetSound(std::string_view soundName);

    void PlayRandomBGMusic();
    void PauseBGMusic();
    void UnPauseBGMuisc();
    void StopBGMusic();

    std::vector<std::shared_ptr<engine::AudioClip>> bgMusicAudioClips;
    const std::vector<engine::Handle<engine::AudioSource>>& AudioSources() const {
        return audioSources;
    }

    // Only Instance makes the player; the key keeps the constructor usable by make_unique.
    class Key {
        friend class RedPacketSoundManager;
        Key() = default;
    };
    explicit RedPacketSoundManager(Key);

private:
    engine::GameObject* KeptObject();

    engine::Handle<engine::GameObject> soundManagerObj;
    double lastPlayWheelItemTime = -1;
    engine::Handle<engine::AudioSource> bgMusicSource;
    std::vector<engine::Handle<engine::AudioSource>> audioSources;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> audioClips;
};

}  // namespace vumo::cashRedPacket
