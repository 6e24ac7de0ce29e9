/*
 * Hands a level's settings to the game: when the layout wakes, it passes itself to the levelSetUp
 * signal, if a handler is set.
 */
#include "game/blast/LevelLayout.h"

#include "game/blast/BlastSignals.h"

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
    if (BlastSignals::levelSetUp) BlastSignals::levelSetUp(*this);
}

}  // namespace blast
