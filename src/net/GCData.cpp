/*
 * Registers the reply records with GameUtils as kinds of GCData, a single time even when several
 * threads call at once.
 */
#include "net/GCData.h"

#include <mutex>

#include "framework/util/GameUtils.h"

namespace GameNet {

void RegisterGameNetReplies() {
    static std::once_flag once;
    std::call_once(once, [] {
        using VumoGames::Utils::GameUtils;
        // A new reply record needs its own line here before it can be found by name.
        GameUtils::RegisterClass<GCData_Song_Get_Song, GCData>();
        GameUtils::RegisterClass<GCData_Next_Pass, GCData>();
        GameUtils::RegisterClass<GCData_Rank, GCData>();
        GameUtils::RegisterClass<GCData_Song_Change_Type, GCData>();
        GameUtils::RegisterClass<GCData_Turntable_Trigger_v2, GCData>();
        GameUtils::RegisterClass<GCData_Song_Guess_List, GCData>();
    });
}

}  // namespace GameNet
