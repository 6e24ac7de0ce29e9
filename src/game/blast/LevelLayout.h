#pragma once
// One level of the tap-to-blast game: a layout placed under the board when the level starts.
// Its object also carries the spawner that fills the board.
#include <vector>

#include "engine/core/Component.h"
#include "game/blast/BlastTypes.h"

namespace blast {

class LevelLayout final : public engine::Component {
public:
    int allMoves = 10;
    GameType gameType = GameType::Score;
    int scoreToReach = 0;
    std::vector<int> targetNums;  // how many of target kind i are needed
    int targetCount = 0;          // target kinds in use (animal kinds in an Escape level)
    int percentToSpawnAnimal = 0;

    void SetUpLevel();
    void Awake() override { SetUpLevel(); }
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace blast
