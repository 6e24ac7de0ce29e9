#pragma once
// The one random source that gameplay and everything the player sees draws from: a process-wide
// generator, seeded from the system's entropy unless a test or the --seed option fixes it, so a
// run can be replayed. Main thread only. Secrets and identifiers (device ids, login states,
// salts and IVs) take a secure source instead, never this one.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    // Restarts the sequence from `seed`: the same seed gives the same draws.
    static void Seed(uint64_t seed);
    // A fresh seed from the system's entropy (the start of every process).
    static void SeedFromEntropy();
    static uint64_t CurrentSeed();

    // A whole number in [low, high], both ends included; `low` when high < low.
    static int Range(int low, int high);
    // A fraction in [0, 1).
    static double Value01();
    // A number in [low, high).
    static float Range(float low, float high);
    // True with probability `p` (none below 0, always at 1 and above).
    static bool Chance(double p);
    // An index in [0, count); 0 when count is 0.
    static size_t Index(size_t count);

    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Index(i)]);
    }

    // The generator itself, for standard distributions.
    static std::mt19937_64& Generator();
};

}  // namespace engine
