/*
 * Measures time, CPU and memory for the benchmark programs and times a child process from its
 * launch. The parent notes the clock, starts its own executable with a pipe as standard output,
 * and subtracts that time from the one the child prints.
 */
#include "FigureSupport.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

extern char** environ;

namespace figures {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

Stats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For 1200 sorted values these are indices 600, 1188 and 1199.
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

int RunChildTimedFromExec(char* argv0, const char* marker, const char* what) {
    int out[2];
    if (pipe(out) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char child[] = "--child";
    char* args[] = {argv0, child, nullptr};
    const int64_t start = MonotonicNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args, environ) != 0) return 1;
    // The parent must drop its copy of the write end, or the loop below would never see the end of
    // the output.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    const std::string format = std::string(marker) + " %lld";
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
        long long at = 0;
        if (std::sscanf(line, format.c_str(), &at) == 1) {
            std::printf("%s: wall time from exec %.1f ms\n", what, (at - start) / 1e6);
            continue;
        }
        std::fputs(line, stdout);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace figures
