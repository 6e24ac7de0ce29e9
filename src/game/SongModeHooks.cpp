/*
 * Keeps one hook set, which Reset empties in place, so references stay valid.
 */
#include "game/SongModeHooks.h"

SongModeHooks& SongModeHooks::Get() {
    static SongModeHooks hooks;
    return hooks;
}

void SongModeHooks::Reset() {
    Get() = SongModeHooks{};
}
