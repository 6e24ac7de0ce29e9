#pragma once
// Keeps a number of the remote configuration inside the range the game can live with: a value
// outside it (a typing slip, a huge number meant as "never") is replaced by the nearest bound
// and the replacement is logged.
#include <cmath>
#include <string_view>

namespace VumoGames::Config {

void LogSettingClamped(std::string_view name, double given, double used, double lo, double hi);

template <class T>
void ClampSetting(std::string_view name, T& value, T lo, T hi) {
    if (value >= lo && value <= hi) return;
    T given = value;
    value = value > hi ? hi : lo;  // NaN takes the lower bound
    LogSettingClamped(name, double(given), double(value), double(lo), double(hi));
}

}  // namespace VumoGames::Config
