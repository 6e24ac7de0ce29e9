/*
 * Forwards play and stop requests, made by call or by message, to the sound manager. Without a
 * manager they do nothing.
 */
#include "framework/sound/PlaySound.h"

#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"

namespace {
// The result is a view, not a copy, so it is good only while the text behind it lives.
std::string_view NameOr(std::string_view name, const engine::GameObject& go) {
    return name.empty() ? std::string_view(go.name()) : name;
}
}  // namespace

void PlaySound::Play(std::string_view name) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(NameOr(name, gameObject()), false);
}

void PlaySound::PlayLooped(std::string_view name) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(NameOr(name, gameObject()), true);
}

void PlaySound::Stop(std::string_view name) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->StopSound(NameOr(name, gameObject()));
}

bool PlaySound::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "Play")
        Play(argument);
    else if (method == "PlayLooped")
        PlayLooped(argument);
    else if (method == "Stop")
        Stop(argument);
    else
        return false;
    // A known message counts as handled even when no sound was played.
    return true;
}
