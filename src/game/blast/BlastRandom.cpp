/*
 * Draws from one generator, created from the clock on first use; Seed restarts it to repeat a
 * sequence.
 */
#include "game/blast/BlastRandom.h"

#include <random>

#include "engine/core/DateTime.h"

namespace blast::BlastRandom {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(uint32_t(engine::NowMillis()));
    return engine;
}
}  // namespace

void Seed(uint32_t seed) {
    Engine().seed(seed);
}

int Range(int lo, int hi) {
    // An empty range returns lo without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(Engine());
}

float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(Engine());
}

}  // namespace blast::BlastRandom
