#pragma once
// Puts the song game together: its component types, and the hooks through which the lower
// layers (framework, ads) reach the start-up flow, the red-packet glue and the ad placements.
void RegisterSongQuizComponents();
// Idempotent; the hooks find the live components on every call.
void InstallSongQuizHooks();
