/*
 * Plays named clips on objects borrowed from a pool and gives each one back by timer or on
 * StopSound. Awake publishes the manager, finds the pool and fills the name lookup, so names
 * resolve only after it has run. Each play raises a serial on the borrowed object's SoundFx; the
 * timer compares it to tell whether its play is still the current one.
 */
#include "framework/sound/SoundManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/sound/SoundFx.h"

namespace {

std::vector<std::string> PathsOf(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::vector<std::string> paths;
    // A null clip becomes an empty path, which keeps the list's positions.
    for (auto& clip : clips) paths.push_back(clip ? clip->resourcePath() : std::string());
    return paths;
}

}  // namespace

std::string SoundManager::ClipName(const engine::AudioClip& clip) {
    const std::string& name = clip.name();
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void SoundManager::Reflect(engine::FieldVisitor& v) {
    const std::vector<std::string> before = PathsOf(sounds);
    std::vector<std::string> paths = before;
    v.Field("sounds", paths);
    // An unchanged list means the visitor wrote nothing new, so no clip is loaded again.
    if (paths == before) return;
    sounds.clear();
    for (auto& path : paths) {
        auto clip = path.empty() ? nullptr : engine::AudioClip::Load(path);
        if (!clip) engine::Log::Error(engine::Str("SoundManager: clip not found: ", path));
        sounds.push_back(std::move(clip));
    }
}

void SoundManager::Awake() {
    // A manager already being destroyed does not count, so its successor can take over. A true
    // duplicate returns before it publishes itself or adds any sounds.
    if (SoundManager* held = instance.Get(); held && held != this && !held->IsDestroying()) {
        engine::Destroy(&gameObject());
        return;
    }
    instance.Publish(this);
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
    soundPool = engine::Handle<ObjectPool>(GetComponent<ObjectPool>());
    if (!soundPool) engine::Log::Error("SoundManager: no ObjectPool beside it");
    AddSounds(sounds);
}

void SoundManager::OnDestroy() {
    instance.Withdraw(this);
}

void SoundManager::PlaySound(std::string_view name, bool loop) {
    auto it = nameToSound.find(name);
    if (it == nameToSound.end()) return;
    PlaySound(it->second, loop);
}

void SoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    // The preference is checked only when a play starts; BackgroundMusic::Awake gives the same key
    // its first value of 1.
    if (!clip || engine::PlayerPrefs::GetInt(kSoundEnabled) != 1) return;
    ObjectPool* pool = soundPool.Get();
    engine::GameObject* object = pool ? pool->GetObject() : nullptr;
    SoundFx* fx = object ? object->GetComponent<SoundFx>() : nullptr;
    engine::AudioSource* source = fx ? fx->audioSource.Get() : nullptr;
    if (!source) {
        // An object was borrowed but cannot play, so it goes back at once instead of staying lent
        // out.
        if (object) pool->ReturnObject(object);
        engine::Log::Error("SoundManager: the pool's objects carry no SoundFx");
        return;
    }
    source->clip = clip;
    source->loop = loop;
    source->Play();
    // The timer keeps the raised serial. If this play gets 5 and StopSound raises it to 6, the
    // timer wakes with 5, sees the mismatch and does not return the object a second time. For a
    // clip of 2 seconds it wakes after 2.1.
    const uint64_t serial = ++fx->playSerial;
    StartRoutine(ReturnLater(engine::Handle<SoundFx>(fx), serial, clip->length() + kReturnDelay),
                 "SoundManager.ReturnLater");
}

engine::Routine SoundManager::ReturnLater(engine::Handle<SoundFx> fx, uint64_t serial,
                                          float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The object may have been stopped and lent to a newer play meanwhile: that one is not ours.
    SoundFx* current = fx.Get();
    if (!current || current->playSerial != serial) co_return;
    if (ObjectPool* pool = soundPool.Get()) pool->ReturnObject(&current->gameObject());
}

void SoundManager::StopSound(std::string_view name) {
    auto it = nameToSound.find(name);
    ObjectPool* pool = soundPool.Get();
    if (it == nameToSound.end() || !pool) return;
    // Finds playing objects by searching below the manager, so only those parented under it can be
    // stopped by name.
    for (SoundFx* fx : gameObject().GetComponentsInChildren<SoundFx>()) {
        engine::AudioSource* source = fx->audioSource.Get();
        if (source && source->clip == it->second) {
            // Raising the serial cancels the pending timed return before the pool can lend the
            // object out again.
            ++fx->playSerial;
            pool->ReturnObject(&fx->gameObject());
        }
    }
}

void SoundManager::AddSounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    // A clip whose short name is already known replaces the earlier one.
    for (auto& clip : clips)
        if (clip) nameToSound[ClipName(*clip)] = clip;
}

void SoundManager::RemoveSounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    // Removal goes by short name, whichever clip holds it. A play under way still ends by its
    // timer, but StopSound no longer finds it by that name.
    for (auto& clip : clips)
        if (clip) nameToSound.erase(ClipName(*clip));
}

void SoundManager::SetSoundEnabled(bool enabled) {
    engine::PlayerPrefs::SetInt(kSoundEnabled, enabled ? 1 : 0);
}

void SoundManager::ToggleSound() {
    // Relies on the stored value being 0 or 1: 1 - 1 gives 0, and 1 - 0 gives 1.
    engine::PlayerPrefs::SetInt(kSoundEnabled, 1 - engine::PlayerPrefs::GetInt(kSoundEnabled));
}
