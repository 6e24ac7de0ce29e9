// Test entry point: every test runs headless, whatever the machine's display and sound.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Random.h"

namespace {
// Every test starts from the same random draws, whatever ran before it.
class FixedSeed : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Random::Seed(20240917); }
};
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FixedSeed);
    return RUN_ALL_TESTS();
}
