#pragma once
// What the kill test's writer stores at frame n: every key follows from n, so a reopened store
// shows at once whether it holds one whole frame.
#include <string>

namespace prefskill {

inline std::string Payload(int n) {
    return std::string(size_t(n * 37 % 6000), char('a' + n % 26));
}
inline float Ratio(int n) {
    return float(n) / 8;  // exact in a float for the frames a run reaches
}
inline bool HasOdd(int n) {
    return n % 5 != 0;  // deleted on every fifth frame
}

}  // namespace prefskill
