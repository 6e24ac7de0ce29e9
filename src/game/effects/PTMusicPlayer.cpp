/*
 * Defines every call with an empty body, so path and volume arguments are dropped.
 */
#include "game/effects/PTMusicPlayer.h"

void PTMusicPlayer::ChangeMusicPath(std::string_view) {}
void PTMusicPlayer::PlayAudio(float) {}
void PTMusicPlayer::StopAudio() {}
void PTMusicPlayer::PauseAudio() {}
void PTMusicPlayer::ResumeAudio() {}
void PTMusicPlayer::SetVolume(float) {}
