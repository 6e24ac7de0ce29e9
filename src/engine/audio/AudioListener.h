#pragma once
// The global ear: master volume and pause of everything that plays.
namespace engine::AudioListener {

void SetVolume(float volume);  // 0..1
float volume();
// While paused no source advances or sounds.
void SetPause(bool paused);
bool paused();

}  // namespace engine::AudioListener
