#include "game/blast/LevelLayout.h"

#include "game/blast/GameManager.h"

namespace blast {

void LevelLayout::Reflect(engine::FieldVisitor& v) {
    v.Field("allMoves", allMoves);
    v.Field("gameType", gameType, kGameTypeNames);
    v.Field("scoreToReach", scoreToReach);
    v.Field("targetNums", targetNums);
    v.Field("targetCount", targetCount);
    v.Field("percentToSpawnAnimal", percentToSpawnAnimal);
}

void LevelLayout::SetUpLevel() {
    if (GameManager* gm = GameManager::instance()) gm->SetLevel(this);
}

}  // namespace blast
