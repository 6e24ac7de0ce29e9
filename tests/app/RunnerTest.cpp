// The songquiz runner as a player starts it: a child process with its own environment.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX has the program declare this itself. RunGame reads the test's own environment from it.
extern char** environ;

namespace {

// An exitCode of -1 stands for a child that never started or that a signal ended.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game with `args`, its environment without the variables named in `drop`.
Outcome RunGame(std::vector<std::string> args, const std::vector<std::string>& drop) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        bool dropped = false;
        // The "=" makes the whole name match: "DISPLAY" drops "DISPLAY=:0" but keeps
        // "DISPLAY_X=1", and "WAYLAND_DISPLAY=..." has to be named on its own.
        for (const std::string& d : drop) dropped |= kv.rfind(d + "=", 0) == 0;
        if (!dropped) env.push_back(kv);
    }
    std::string base = testing::TempDir() + "runner-" + std::to_string(::getpid());
    std::string outPath = base + ".out", errPath = base + ".err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's output goes to files, not pipes, so it cannot block on a full pipe while the
    // parent sits in waitpid.
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    args.insert(args.begin(), SONGQUIZ_BINARY);
    // These arrays point into the strings of `args` and `env`, so neither vector may change before
    // the spawn. Both must end in a null pointer.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    Outcome o;
    int rc = posix_spawn(&pid, SONGQUIZ_BINARY, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << SONGQUIZ_BINARY;
        return o;
    }
    int status = 0;
    // The files are complete only once the child has ended, so they are read after this.
    waitpid(pid, &status, 0);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = Slurp(outPath);
    o.err = Slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return o;
}

TEST(RunnerTest, WithoutADisplayItSaysSoInOneLineAndExits) {
    Outcome o = RunGame({"--frames", "3", "--data-dir", testing::TempDir() + "runner-data"},
                        {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_NE(o.exitCode, 0);
    EXPECT_NE(o.err.find("no display found"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("--headless"), std::string::npos) << o.err;
    // The first newline must be the last character. Empty output would pass this too (npos equals
    // 0 - 1), but the checks above have already failed it.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
}

TEST(RunnerTest, HelpNamesEveryStartScene) {
    Outcome o = RunGame({"--help"}, {});
    EXPECT_EQ(o.exitCode, 0);
    for (const char* scene : {"Home", "MainScene", "Game", "EngineDemo", "FrameworkDemo"})
        EXPECT_NE(o.out.find(scene), std::string::npos) << scene;
    EXPECT_NE(o.out.find(".local/share/songquiz"), std::string::npos);
}

}  // namespace
