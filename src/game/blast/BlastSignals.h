#pragma once
// Calls from one piece of the board to another that it does not know. The piece that answers
// sets its hook when it wakes and looks up its own running instance, so a call with nobody
// there does nothing; neither side includes the other.
#include "engine/core/Routine.h"

namespace blast {

class LevelLayout;

struct BlastSignals {
    // A level's layout woke: the game manager plays it.
    static inline void (*levelSetUp)(LevelLayout& layout) = nullptr;
    // An item or animal left the board: the spawner counts it off.
    static inline void (*leftBoard)() = nullptr;
    // A booster found no charge: the level manager opens the shop.
    static inline void (*shopWanted)() = nullptr;
    // The items on the board change places; the spawner, which holds them, moves them.
    static inline engine::Routine (*shuffleBoard)() = nullptr;
};

}  // namespace blast
