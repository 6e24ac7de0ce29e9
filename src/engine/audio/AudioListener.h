#pragma once
// The global ear: master volume and pause of everything that plays.
namespace engine::AudioListener {

void SetVolume(float volume);  // 0..1
float volume();
// While paused no source advances or sounds.
void SetPause(bool paused);
bool paused();

// Called after either changes; the sound device sets it so its sources follow. The ear sits
// below the device and so does not know it.
void SetChangeHandler(void (*handler)());

}  // namespace engine::AudioListener
