/*
 * Serves every draw from one shared generator, seeded from entropy on first use and kept beside
 * its seed so a run can be repeated. Replays depend on the order and number of draws.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

struct State {
    uint64_t seed = 0;
    std::mt19937_64 generator;
    State() {
        std::random_device entropy;
        seed = (uint64_t(entropy()) << 32) ^ uint64_t(entropy());
        generator.seed(seed);
    }
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Current().seed = seed;
    Current().generator.seed(seed);
}

void Random::SeedFromEntropy() {
    std::random_device entropy;
    Seed((uint64_t(entropy()) << 32) ^ uint64_t(entropy()));
}

uint64_t Random::CurrentSeed() {
    return Current().seed;
}

std::mt19937_64& Random::Generator() {
    return Current().generator;
}

int Random::Range(int low, int high) {
    // Returns without drawing, so an empty range does not advance the sequence.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(Generator());
}

double Random::Value01() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

float Random::Range(float low, float high) {
    // Written as a negation so that a NaN bound also returns low.
    if (!(high > low)) return low;
    return low + float(Value01()) * (high - low);
}

bool Random::Chance(double p) {
    // Certain outcomes consume no draw.
    if (p <= 0) return false;
    if (p >= 1) return true;
    return Value01() < p;
}

size_t Random::Index(size_t count) {
    // Keeps count - 1 from wrapping around when count is 0.
    if (count <= 1) return 0;
    return std::uniform_int_distribution<size_t>(0, count - 1)(Generator());
}

}  // namespace engine
