#pragma once
// Small pieces every figures program measures with: frame times in milliseconds and their
// percentiles, process CPU and peak memory, and the parent side of a start-up timed from exec.
#include <chrono>
#include <cstdint>
#include <vector>

namespace figures {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d);

struct Stats {
    double p50, p99, max;
};
// Percentiles of `v` (not empty).
Stats Of(std::vector<double> v);

// User plus system CPU of this process so far.
double CpuMs();
// Peak resident memory of this process so far.
double PeakMb();
// The monotonic clock in nanoseconds, comparable between parent and child.
int64_t MonotonicNs();

// Runs this program again as `<argv0> --child`, relays its output and turns the child's line
// "<marker> <MonotonicNs>" into "<what>: wall time from exec N ms". Returns the child's status.
int RunChildTimedFromExec(char* argv0, const char* marker, const char* what);

}  // namespace figures
