// The store survives SIGKILL at any point: a hundred times the writer is killed at a random
// moment; every reopen passes SQLite's integrity check and holds exactly the last frame whose
// end committed it (the one printed last, or the next one when the kill came between its commit
// and its print).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "PrefsFrame.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

std::string IntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        result = "cannot check";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

struct WriterRun {
    int lastPrinted = 0;  // 0: none
    int printed = 0;
};

// Starts the writer, lets it print `frames` frames (at least one), then kills it.
WriterRun KillAfter(const std::string& file, int frames, std::mt19937& random) {
    int out[2];
    if (::pipe(out) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(PREFS_KILL_WRITER, PREFS_KILL_WRITER, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    FILE* lines = ::fdopen(out[0], "r");
    WriterRun run;
    int n = 0;
    while (run.printed < frames && std::fscanf(lines, "%d", &n) == 1) {
        run.lastPrinted = n;
        ++run.printed;
    }
    // Somewhere inside the next frame's writes or its commit.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(pid, SIGKILL);
    while (std::fscanf(lines, "%d", &n) == 1) run.lastPrinted = n;
    std::fclose(lines);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself";
    return run;
}

TEST(PrefsKillTest, EveryReopenAfterSigkillHoldsTheLastCommittedFrame) {
    fs::path dir =
        fs::temp_directory_path() / ("songquiz-prefs-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "prefs.sqlite3").string();
    // The kill points are drawn; the seed is printed, and SONGQUIZ_TEST_SEED replays a run.
    uint32_t seed = std::random_device{}();
    if (const char* given = std::getenv("SONGQUIZ_TEST_SEED"); given && *given)
        seed = uint32_t(std::strtoul(given, nullptr, 10));
    std::printf("PrefsKillTest seed %u (set SONGQUIZ_TEST_SEED=%u to replay)\n", seed, seed);
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int previous = 0;
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        WriterRun run = KillAfter(file, 1 + int(random() % 40), random);
        ASSERT_GT(run.printed, 0) << "the writer printed nothing";
        ASSERT_EQ(IntegrityCheck(file), "ok");
        engine::Engine engine({.manualClock = true, .workerThreads = 1});
        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        namespace Prefs = engine::PlayerPrefs;
        const int frame = Prefs::GetInt("frame", -1);
        EXPECT_TRUE(frame == run.lastPrinted || frame == run.lastPrinted + 1)
            << "stored frame " << frame << ", last printed " << run.lastPrinted;
        EXPECT_GT(frame, previous) << "a committed frame was lost";
        EXPECT_EQ(Prefs::GetString("payload"), prefskill::Payload(frame));
        EXPECT_EQ(Prefs::GetFloat("ratio", -1), prefskill::Ratio(frame));
        EXPECT_EQ(Prefs::HasKey("odd"), prefskill::HasOdd(frame));
        if (prefskill::HasOdd(frame)) {
            EXPECT_EQ(Prefs::GetInt("odd", -1), frame);
        }
        Prefs::Close();
        previous = frame;
    }
    fs::remove_all(dir);
}

}  // namespace
