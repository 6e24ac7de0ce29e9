#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioService.h"

namespace engine::AudioListener {

namespace {
float gVolume = 1;
bool gPaused = false;

void Apply() {
    if (auto* service = AudioService::Current()) service->ApplyListener();
}
}  // namespace

void SetVolume(float volume) {
    gVolume = std::clamp(volume, 0.f, 1.f);
    Apply();
}
float volume() {
    return gVolume;
}

void SetPause(bool paused) {
    if (gPaused == paused) return;
    gPaused = paused;
    Apply();
}
bool paused() {
    return gPaused;
}

}  // namespace engine::AudioListener
