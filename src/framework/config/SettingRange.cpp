#include "framework/config/SettingRange.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::Config {

void LogSettingClamped(std::string_view name, double given, double used, double lo, double hi) {
    engine::Log::Warning(
        engine::Str("Config ", name, " ", given, " is outside ", lo, "..", hi, "; using ", used));
}

}  // namespace VumoGames::Config
