/*
 * Checks the key-value preference store against real SQLite files in a temporary folder: types,
 * durability, threads, and stores that can't be opened or read. The fixture opens a fresh store
 * before each test, then closes and deletes it afterwards. Writes must have reached the file after
 * a save, a close or the end of an engine frame, so tests either reopen the store or look through
 * a second SQLite connection to see what is there. The last test lets the engine choose the path
 * and close the store itself.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsService.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("songquiz-prefs-" + std::to_string(::getpid()));
    std::string file = (dir / "prefs.sqlite3").string();
    void SetUp() override {
        // Leaves no folder at all, so Open has to create it along with the file.
        fs::remove_all(dir);
        ASSERT_TRUE(PlayerPrefs::Open(file));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    void Reopen() {
        // Closing first means the reads that follow must come from the file, not from values held
        // in memory.
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
    }
    // What another connection sees in the file: the durable state.
    std::optional<std::string> OnDisk(const std::string& key) {
        sqlite3* db = nullptr;
        // A read-only connection can't create what it looks for: a missing file, table or key all
        // end as nullopt.
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        std::optional<std::string> out;
        // The cast lets numbers and text be compared as strings, so a stored 10 reads as "10".
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?", -1, &st,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        // The statement must go before the connection, since sqlite3_close refuses while one is
        // still open.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenWithTheirTypes) {
    PlayerPrefs::SetInt("level", -7);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // The quote and the SQL after it must come back as plain data, along with the non-ASCII bytes.
    PlayerPrefs::SetString("name", "\xE5\xB0\x8F\xE6\x98\x8E '; DROP TABLE prefs; --");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("replaced", 1);
    PlayerPrefs::SetString("replaced", "now text");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "\xE5\xB0\x8F\xE6\x98\x8E '; DROP TABLE prefs; --");
    // An empty string counts as a stored value: the key exists and the default is not used.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("replaced"), "now text");
    // The later write changed the type as well as the value, so an int read finds no int and
    // returns its default.
    EXPECT_EQ(PlayerPrefs::GetInt("replaced", 5), 5);
}

TEST_F(PlayerPrefsTest, ReadsAreTyped) {
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "12");
    // No conversion takes place: the text "12" read as an int gives the default, not 12.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, WritesAreDurableAtTheEndOfTheFrame) {
    Engine e({.manualClock = true});
    InstallPrefs(e, file);
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetInt("dropped", 2);
    e.Step();
    EXPECT_EQ(OnDisk("kept"), "1");
    EXPECT_EQ(OnDisk("dropped"), "2");
    PlayerPrefs::SetInt("kept", 10);
    PlayerPrefs::DeleteKey("dropped");
    e.Step();
    EXPECT_EQ(OnDisk("kept"), "10");
    EXPECT_EQ(OnDisk("dropped"), std::nullopt);
    PlayerPrefs::SetString("saved", "now");
    PlayerPrefs::Save();
    EXPECT_EQ(OnDisk("saved"), "now");
}

TEST_F(PlayerPrefsTest, DeleteAllThenWritesInTheSameBatch) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    // The delete and the later set must keep their order: b has to end as 3, and a must not come
    // back from the saved file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("b", 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

TEST_F(PlayerPrefsTest, ConcurrentWritersLoseNothing) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                // The keys can't collide: thread 3 at i = 199 writes k3199, and four threads make
                // 800 keys. Saves at i = 0, 50, 100 and 150 can fall among the other threads'
                // writes.
                PlayerPrefs::SetInt(engine::Str("k", t * 1000 + i), i);
                if (i % 50 == 0) PlayerPrefs::Save();
            }
        });
    for (auto& w : writers) w.join();
    Reopen();
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(PlayerPrefs::GetInt(engine::Str("k", t * 1000 + i), -1), i);
}

TEST_F(PlayerPrefsTest, AnUnopenableStoreFallsBackToMemory) {
    PlayerPrefs::Close();
    // A file where the store's folder should be: nothing can be created there.
    fs::create_directories(dir);
    std::ofstream(dir / "blocked") << "a file";
    int errors = 0;
    int id = Log::AddListener([&](const std::string&, const std::string&, LogLevel level) {
        errors += level == LogLevel::Error;
    });
    EXPECT_FALSE(PlayerPrefs::Open((dir / "blocked" / "prefs.sqlite3").string()));
    Log::RemoveListener(id);
    EXPECT_GE(errors, 1);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("x", 4);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 4);
}

TEST_F(PlayerPrefsTest, AnUnreadableStoreIsMovedAsideAndAFreshOneStarted) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"garbage",
         [](const fs::path& p) {
             std::string bytes(4096, '\0');
             for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 131 + 7);
             std::ofstream(p, std::ios::binary) << bytes;
         }},
        {"text", [](const fs::path& p) { std::ofstream(p) << "num_coins=100\nnum_lives=5\n"; }},
        {"a directory",
         [](const fs::path& p) {
             fs::create_directories(p);
             std::ofstream(p / "inside") << "kept";
         }},
        {"a damaged store",
         [](const fs::path& p) {
             {
                 sqlite3* db = nullptr;
                 // Closing the connection leaves a complete store on disk before the raw write
                 // below. That write starts at byte 20, past the 16-byte signature, so the file
                 // still begins like a SQLite database.
                 sqlite3_open(p.c_str(), &db);
                 sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)", nullptr,
                              nullptr, nullptr);
                 sqlite3_close(db);
             }
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(20);  // the header's page layout bytes
             f.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::Close();
        // Each case needs an empty folder, since exactly one moved entry is expected afterwards.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        std::vector<std::string> errors;
        int id = Log::AddListener([&](const std::string& text, const std::string&, LogLevel l) {
            if (l == LogLevel::Error) errors.push_back(text);
        });
        // Open reports success because the fresh store works; the trouble with the old one is
        // reported through the log.
        EXPECT_TRUE(PlayerPrefs::Open(file));
        Log::RemoveListener(id);
        EXPECT_TRUE(PlayerPrefs::IsOpen());

        // The old file is kept under a name that says what it is, and the log says where.
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.sqlite3.unreadable-"))
                aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(aside[0].string()) != std::string::npos;
        }));
        if (fs::is_directory(aside[0])) {
            // A folder in the store's place is moved whole, contents included.
            EXPECT_TRUE(fs::exists(aside[0] / "inside"));
        }

        // The fresh store saves.
        PlayerPrefs::SetInt("num_coins", 7);
        PlayerPrefs::Save();
        EXPECT_EQ(OnDisk("num_coins"), "7");
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("num_coins"), 7);
    }
}

TEST(PrefsInstallTest, DefaultStoreLivesInThePersistentDataPath) {
    fs::path data =
        fs::temp_directory_path() / ("songquiz-prefs-data-" + std::to_string(::getpid()));
    fs::remove_all(data);
    InstallResources({.dataDir = data.string()});
    {
        Engine e({.manualClock = true});
        InstallPrefs(e);
        PlayerPrefs::SetInt("runs", 1);
        e.Step();
    }  // shutdown closes the store
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite3"));
    ASSERT_TRUE(PlayerPrefs::Open((data / "prefs.sqlite3").string()));
    EXPECT_EQ(PlayerPrefs::GetInt("runs"), 1);
    PlayerPrefs::Close();
    // Puts the resource settings back to their defaults, so the folder deleted next isn't left as
    // the data path for later tests.
    InstallResources({});
    fs::remove_all(data);
}

}  // namespace
