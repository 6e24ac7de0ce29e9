/*
 * Keeps the master volume and pause flag, and calls the one registered handler so that playing
 * sources follow.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine::AudioListener {

namespace {
float gVolume = 1;
bool gPaused = false;
void (*gChanged)() = nullptr;

void Apply() {
    if (gChanged) gChanged();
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
    // Repeating the current state does not call the handler, whereas SetVolume calls it each time.
    if (gPaused == paused) return;
    gPaused = paused;
    Apply();
}
bool paused() {
    return gPaused;
}

void SetChangeHandler(void (*handler)()) {
    gChanged = handler;
}

}  // namespace engine::AudioListener
