#pragma once
// The phone's native music player, reached from the game by these calls. The desktop build
// plays all its sound through the engine's audio sources, so each call does nothing here.
#include <string_view>

class PTMusicPlayer {
public:
    static void ChangeMusicPath(std::string_view path);
    static void PlayAudio(float volume);
    static void StopAudio();
    static void PauseAudio();
    static void ResumeAudio();
    static void SetVolume(float volume);
};
