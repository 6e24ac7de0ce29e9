#pragma once
// Frame time, as the engine advanced it at the start of this frame.
namespace engine::Time {

float deltaTime();  // scaled
float unscaledDeltaTime();
double time();  // scaled time since start
double unscaledTime();
double realtimeSinceStartup();  // wall time (manual clock: the sum of unscaled steps)
float timeScale();
void SetTimeScale(float scale);
float fixedDeltaTime();
// Scaled time at the end of the last fixed step; time() - fixedTime() is how far the frame runs
// ahead of the fixed steps (for interpolating what they move).
double fixedTime();
void SetFixedDeltaTime(float step);
int frameCount();

}  // namespace engine::Time
