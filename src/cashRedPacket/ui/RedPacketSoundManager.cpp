/*
 * Plays short effects through a growing pool of audio sources and a looping track through a source
 * of its own. Instance holds one player per engine generation, and the sources hang under the
 * object KeptObject returns, so when that object is replaced the pooled and background handles are
 * dropped together. PlaySound picks an idle source or adds one, then fills it from the clip cache
 * in GetSound. Pause, resume and stop act on the source PlayRandomBGMusic makes and do nothing
 * before that.
 */
#include "cashRedPacket/ui/RedPacketSoundManager.h"

#include <random>

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace vumo::cashRedPacket {

namespace {

struct Held {
    std::unique_ptr<RedPacketSoundManager> manager;
    uint64_t generation = 0;
};

Held& Current() {
    static Held held;
    return held;
}

engine::AudioSource* NewSource(engine::GameObject& owner) {
    auto* source = owner.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

}  // namespace

RedPacketSoundManager::RedPacketSoundManager(Key) {
    KeptObject();
}

RedPacketSoundManager& RedPacketSoundManager::Instance() {
    Held& held = Current();
    // Sources and clips belong to one engine; a new engine gets a fresh player.
    uint64_t generation = engine::Engine::Exists() ? engine::Engine::Generation() : 0;
    // Replacing the player destroys the old one, so a reference kept across an engine change
    // dangles; the clip cache and bgMusicAudioClips start empty again.
    if (!held.manager || held.generation != generation) {
        held.manager = std::make_unique<RedPacketSoundManager>(Key{});
        held.generation = generation;
    }
    return *held.manager;
}

engine::GameObject* RedPacketSoundManager::KeptObject() {
    // An object already marked for destruction counts as gone, so no new source is put on
    // something about to vanish.
    if (engine::GameObject* kept = soundManagerObj.Get(); kept && !kept->IsDestroying())
        return kept;
    if (!engine::Engine::Exists()) return nullptr;
    engine::GameObject* kept = engine::GameObject::Create("RedPacketSoundManager");
    engine::DontDestroyOnLoad(kept);
    soundManagerObj = engine::Handle<engine::GameObject>(kept);
    audioSources.clear();  // they lived on the object that is gone
    bgMusicSource.Reset();
    return kept;
}

void RedPacketSoundManager::PlaySound(std::string_view soundName, float volume) {
    if (soundName == wheelItem) {
        // The start value -1 lets the first tick through. After a tick at 5.000 s, one at 5.006 is
        // dropped and leaves the stored time alone, so one at 5.012 plays.
        double now = engine::Time::realtimeSinceStartup();
        if (lastPlayWheelItemTime >= 0 && now - lastPlayWheelItemTime < kWheelItemMinInterval)
            return;
        lastPlayWheelItemTime = now;
    }
    // Must come before the pool is searched, because it empties the pool when it has to make a new
    // object.
    engine::GameObject* kept = KeptObject();
    if (!kept) return;
    engine::AudioSource* source = nullptr;
    // The loop runs on, so the last idle source wins; dead handles give null and are passed over.
    for (auto& pooled : audioSources)
        if (engine::AudioSource* s = pooled.Get(); s && !s->isPlaying()) source = s;
    if (!source) {
        source = NewSource(*kept);
        audioSources.emplace_back(source);
    }
    RedPacketListener* listener = RedPacketGlobalConfig::GetRedPacketListener();
    source->mute = listener && listener->isGameSoundMute();
    source->volume = volume;
    source->loop = false;
    source->clip = GetSound(soundName);
    // Without a clip the source stays idle and the next effect can use it.
    if (source->clip) source->Play();
}

std::shared_ptr<engine::AudioClip> RedPacketSoundManager::GetSound(std::string_view soundName) {
    if (auto it = audioClips.find(soundName); it != audioClips.end()) return it->second;
    std::shared_ptr<engine::AudioClip> clip =
        engine::AudioClip::Load(engine::Str("Sounds/", soundName));
    if (!clip) engine::Log::Error(engine::Str("音频未找到", soundName));
    audioClips.emplace(std::string(soundName), clip);
    return clip;
}

void RedPacketSoundManager::PlayRandomBGMusic() {
    if (bgMusicAudioClips.empty()) return;
    // The holder is a child of the kept object, and its source stays out of audioSources, so
    // effects cannot take it over.
    if (!bgMusicSource) {
        engine::GameObject* kept = KeptObject();
        if (!kept) return;
        engine::GameObject* holder = engine::GameObject::Create("bgMusicSource", kept);
        bgMusicSource = engine::Handle<engine::AudioSource>(NewSource(*holder));
    }
    engine::AudioSource* source = bgMusicSource.Get();
    source->clip = bgMusicAudioClips[engine::Random::Index(bgMusicAudioClips.size())];
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
}

void RedPacketSoundManager::PauseBGMusic() {
    if (engine::AudioSource* source = bgMusicSource.Get()) source->Pause();
}

void RedPacketSoundManager::UnPauseBGMuisc() {
    if (engine::AudioSource* source = bgMusicSource.Get()) source->UnPause();
}

void RedPacketSoundManager::StopBGMusic() {
    if (engine::AudioSource* source = bgMusicSource.Get()) source->Stop();
}

}  // namespace vumo::cashRedPacket
