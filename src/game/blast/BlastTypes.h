#pragma once
// Shared kinds and board figures of the tap-to-blast game. Board figures are in the physics
// world's units (the board's PhysicsWorld converts them to canvas units).
#include <string>

#include "engine/core/Math.h"

namespace blast {

enum class GameType { CollectTarget = 0, Score = 1, Escape = 2 };
inline constexpr const char* kGameTypeNames[] = {"CollectTarget", "Score", "Escape"};

// Also the booster type.
enum class RewardType { COINS = 0, ITEM_SHUFFLER = 1, MORE_MOVES = 2, BOMB = 3 };
inline constexpr const char* kRewardTypeNames[] = {"COINS", "ITEM_SHUFFLER", "MORE_MOVES", "BOMB"};
inline std::string RewardTypeName(RewardType t) {
    return kRewardTypeNames[int(t)];
}

namespace board {
inline constexpr float kNeighbourRadius = 0.46f;        // how far a group reaches from an item
inline constexpr engine::Vec2 kFlyOffTarget{-2.7f, 6};  // where blasted items fly to
inline constexpr float kFlyOffSeconds = 1;
inline constexpr float kSpawnMinX = -2, kSpawnMaxX = 2, kSpawnMinY = 5, kSpawnMaxY = 6;
inline constexpr float kSpawnInterval = 0.05f;
inline constexpr float kEndCheckDelay = 0.25f;
inline constexpr float kShuffleSeconds = 1.5f;
inline constexpr float kMessageSeconds = 2;
}  // namespace board

inline constexpr engine::Color kGreen = engine::Color::Rgba8(76, 217, 100);
inline constexpr engine::Color kRed = engine::Color::Rgba8(255, 82, 82);

}  // namespace blast
