// Every input the fuzzers ever crashed on (tests/fuzz-crashes/<target>/) and the seed corpus
// (fuzz/corpus/<target>/) go through the same entry points in every build.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

// POSIX leaves it to the program to declare this variable. ReplayInChild copies the environment
// from it for the child process.
extern char** environ;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files under `dir`/<target>/, skipping notes kept beside them.
std::vector<fs::path> Inputs(const fs::path& dir, std::string_view target) {
    std::vector<fs::path> out;
    fs::path folder = dir / std::string(target);
    // A target without a folder yields no inputs, so one that has never crashed needs no empty
    // directory.
    if (!fs::is_directory(folder)) return out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".md")
            out.push_back(entry.path());
    // The order of directory_iterator is unspecified; sorting makes the replay order the same on
    // each machine.
    std::sort(out.begin(), out.end());
    return out;
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {
protected:
    // Runs once for the whole suite, before the first parameterised test, and not again for each
    // target.
    static void SetUpTestSuite() { fuzz::Prepare(); }
    void Replay(const fs::path& dir) {
        for (const fs::path& input : Inputs(dir, GetParam().name)) {
            SCOPED_TRACE(input.string());
            std::vector<uint8_t> bytes = ReadBytes(input);
            EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), 0);
        }
    }
};

TEST_P(FuzzReplay, KeptCrashesNoLongerCrash) {
    Replay(fs::path(SONGQUIZ_SOURCE_DIR) / "tests" / "fuzz-crashes");
}

// Kept inputs once made a parser ask for gigabytes. Each is replayed again in a child process
// whose address space may grow only by kBudgetMb, so a parser that asks for that much again
// fails here instead of passing slowly on a machine with the memory to spare.
constexpr long kBudgetMb = 512;
// The parent hands the child its target and input through these two variables; the child test
// skips itself when either is absent.
constexpr const char* kChildTarget = "SONGQUIZ_REPLAY_TARGET";
constexpr const char* kChildInput = "SONGQUIZ_REPLAY_INPUT";

// The status is the child's exit code, or 128 plus the signal that ended it, so a segmentation
// fault (signal 11) reads as 139. It stays at -1 when the child could not be started, which also
// counts as a failure.
struct ChildResult {
    int status = -1;
    std::string output;
};

// Starts this same test binary again, limited to the one disabled test below, and waits for it. A
// separate process is needed because the memory limit and the new-handler would otherwise stay in
// force for the tests that follow.
ChildResult ReplayInChild(std::string_view target, const fs::path& input) {
    // The process id keeps the logs of test processes running side by side apart.
    std::string log = testing::TempDir() + "replay-child-" + std::to_string(::getpid()) + ".log";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildTarget) + "=" + std::string(target));
    env.push_back(std::string(kChildInput) + "=" + input.string());
    std::vector<char*> envp;
    // Pointers are taken only after env is complete, since a later push_back could move the
    // strings and leave them dangling. The closing null marks the end of the list for posix_spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=FuzzReplayChild.DISABLED_OneInputWithinItsBudget";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard output is sent to the log first and standard error is then made a copy of it. The
    // other way round, errors would go to the parent's output and be missing from the result.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    ChildResult r;
    if (posix_spawn(&pid, self.c_str(), &files, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    // Read after waitpid, when the child can write no more.
    std::vector<uint8_t> out = ReadBytes(log);
    r.output.assign(out.begin(), out.end());
    std::remove(log.c_str());
    return r;
}

TEST_P(FuzzReplay, KeptOutOfMemoryInputsStayWithinAMemoryBudget) {
    for (const fs::path& input :
         Inputs(fs::path(SONGQUIZ_SOURCE_DIR) / "tests" / "fuzz-crashes", GetParam().name)) {
        // The prefix marks inputs kept for their memory use; the others are covered by the replay
        // inside this process.
        if (!input.filename().string().starts_with("oom-")) continue;
        SCOPED_TRACE(input.string());
        ChildResult r = ReplayInChild(GetParam().name, input);
        EXPECT_EQ(r.status, 0) << r.output;
    }
}

// The child's half, disabled in a normal run: the test above starts it.
TEST(FuzzReplayChild, DISABLED_OneInputWithinItsBudget) {
    const char* target = std::getenv(kChildTarget);
    const char* input = std::getenv(kChildInput);
    if (!target || !input)
        GTEST_SKIP() << "started by KeptOutOfMemoryInputsStayWithinAMemoryBudget";
    const fuzz::Target* t = fuzz::FindTarget(target);
    ASSERT_NE(t, nullptr) << target;
    // Preparation and reading the input come before the limit is set, so what they allocate is not
    // charged to the parser.
    fuzz::Prepare();
    std::vector<uint8_t> bytes = ReadBytes(input);
    // The budget counts from what the process already holds (sanitizer builds reserve a lot).
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    // The first number in statm is the process's total size in pages. A failed read leaves 0, and
    // the test stops here rather than set a limit below what is already in use.
    ASSERT_GT(pages, 0);
    rlimit limit{};
    // With 4096-byte pages and 50,000 pages held, the limit is 204,800,000 + 536,870,912 =
    // 741,670,912 bytes.
    limit.rlim_cur = limit.rlim_max =
        rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(kBudgetMb) * 1024 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    // Without a handler, a refused allocation would throw std::bad_alloc, which a parser could
    // catch and so pass. Leaving at once with status 3 makes it count as a failure in the parent,
    // with the message in its output.
    std::set_new_handler([] {
        std::fputs("allocation beyond the memory budget\n", stderr);
        std::_Exit(3);
    });
    EXPECT_EQ(t->entry(bytes.data(), bytes.size()), 0);
}

TEST_P(FuzzReplay, SeedCorpusRuns) {
    auto inputs = Inputs(fs::path(SONGQUIZ_SOURCE_DIR) / "fuzz" / "corpus", GetParam().name);
    // A missing folder looks the same as an empty one, so a new target fails here until it has a
    // seed.
    EXPECT_FALSE(inputs.empty()) << "no seeds for " << GetParam().name;
    Replay(fs::path(SONGQUIZ_SOURCE_DIR) / "fuzz" / "corpus");
}

TEST(FuzzTargets, EmptyAndOneByteInputsAreHandled) {
    fuzz::Prepare();
    const uint8_t one[] = {0xff};
    for (const fuzz::Target& t : fuzz::Targets()) {
        // Entry points must accept a null pointer as long as the size is 0.
        EXPECT_EQ(t.entry(nullptr, 0), 0) << t.name;
        EXPECT_EQ(t.entry(one, 1), 0) << t.name;
    }
}

// The target's name becomes part of the test's name, so GoogleTest requires it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
