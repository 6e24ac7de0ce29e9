#pragma once
// The whole game on a fresh data directory of its own, without servers: the shipped resources
// only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameRun.h"

namespace gametest {

class OfflineGameFixture : public ::testing::Test {
protected:
    // `name` tells the data directory apart.
    explicit OfflineGameFixture(const std::string& name)
        : dir(std::filesystem::temp_directory_path() /
              ("songquiz-" + name + "-" + std::to_string(::getpid()))) {}

    std::filesystem::path dir;
    GameRun game;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        game.Open(dir.string());
    }
    void TearDown() override {
        game.Close();
        std::filesystem::remove_all(dir);
    }
};

}  // namespace gametest
