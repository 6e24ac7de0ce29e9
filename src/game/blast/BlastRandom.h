#pragma once
// The one random source of the tap-to-blast game, seeded so runs can be repeated.
#include <cstdint>

namespace blast::BlastRandom {

void Seed(uint32_t seed);
// lo..hi inclusive.
int Range(int lo, int hi);
// [lo, hi).
float Range(float lo, float hi);

}  // namespace blast::BlastRandom
