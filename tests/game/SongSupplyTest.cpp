/*
 * Takes songs from a guess list to a decoded clip, against a local clip host and real files in a
 * temporary folder. A list given to the pool queues its levels; the clips come from the built-in
 * assets, the cache or a download and end in the song queue, which most tests wait for with
 * StepUntil. The engine runs on a manual clock that stands still while a request is out, so delays
 * can be checked to the frame. SetUp and some tests change static settings, and TearDown puts them
 * back so that they don't reach the next test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "engine/web/WebService.h"
#include "fakes/ClipHost.h"
#include "game/GameplayConstants.h"
#include "game/LoadManager.h"
#include "game/LocalSongPoolManager.h"
#include "game/SongDataManager.h"
#include "game/SongPoolManager.h"
#include "game/StartUp.h"

namespace fs = std::filesystem;
using GameBrisko::Game::Common::GameplayConstants;

namespace {

const std::string kClips = std::string(SONGQUIZ_SOURCE_DIR) + "/assets/StreamingAssets";

// A file that can't be opened reads as an empty string. SetUp asserts that mp3 isn't empty, so
// comparing a cache file with mp3 also proves that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so the bytes are on
    // disk when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a JSON array with one entry. The file name goes in unescaped, so it must not hold quotes
// or backslashes. The test for bad level ids cuts and joins this exact text, so a change in its
// layout has to be made there too.
std::string GuessList(int passID, const std::string& fileName) {
    return "[{\"passID\":" + std::to_string(passID) + ",\"fileName\":\"" + fileName +
           "\",\"names\":[\"a\",\"b\",\"c\"],\"type\":0}]";
}

class SongSupplyTest : public ::testing::Test {
protected:
    fakes::ClipHost host;  // first, so it stops after the engine
    // The process id and the test name keep test processes that run side by side out of each
    // other's folder.
    fs::path data = fs::temp_directory_path() /
                    ("songquiz-supply-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Engine engine{{.manualClock = true}};
    Main* main = nullptr;         // holds the level the player is on
    LoadManager* load = nullptr;  // the loading screen, as the scene builds it
    std::string mp3 = ReadFile(kClips + "/LocalMusic/0_2.text");

    void SetUp() override {
        // A process that died earlier may have had the same id and left its folder behind; an old
        // cache file would make a download look needless.
        fs::remove_all(data);
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .dataDir = data.string(),
                                  .streamingDir = kClips});
        engine::InstallWeb(engine);
        engine::InstallAudio(engine, true);
        GameplayConstants::Reset();
        // The debug gate: the loading screen closes as soon as its step ends, without a login.
        GameplayConstants::Release = false;
        SongPoolManager::ClipHostUrl = host.BaseUrl();
        main = gamefakes::MakeMain();
        // The loading screen waits for the clip of this level. A test that lists another id keeps
        // the screen up; one that wants it closed sets this to the id it lists.
        main->reallevelId = 1;
        engine::RegisterUiComponents();
        // The layout refers to its components by name, so LoadManager has to be registered before
        // the scene is built.
        engine::ComponentFactory::Register<LoadManager>("LoadManager");
        engine::GameObject* loading = engine::Layout::Instantiate("Scenes/Loading");
        ASSERT_NE(loading, nullptr);
        load = loading->GetComponent<LoadManager>();
        ASSERT_EQ(load, LoadManager::Instance());
        ASSERT_FALSE(mp3.empty());
    }
    void TearDown() override {
        GameplayConstants::Reset();
        SongPoolManager::ClipHostUrl.clear();
        SongDataManager::MaxClipBytes = 16 * 1024 * 1024;
        engine::InstallResources({});
        std::error_code ec;
        // With an error code the removal reports a failure instead of throwing out of TearDown.
        fs::remove_all(data, ec);
    }

    SongPoolManager& Pool() { return *SongPoolManager::Instance(); }
    bool LoadingShown() const { return load->gameObject().activeSelf(); }
    std::string LoadingCaption() const { return load->caption->text; }
    // The cache names a clip after its level id, not its file name, and the .jpg files hold the
    // plain mp3 bytes.
    std::string CacheFile(int id) {
        return (data / "Music" / (std::to_string(id) + ".jpg")).string();
    }

    // Game time stands still while a request is out: the clip host's answer takes however
    // long this machine needs, and the game times only what follows it.
    void Frame() {
        auto* web = engine.GetService<engine::WebService>();
        engine.Step(web && web->ActiveCount() > 0 ? 0.f : 1.f / 60);
        // The pause gives the host and the worker threads time to run, and keeps the waiting loops
        // from spinning at full load.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The limit is in real time, because game time may stand still. The condition is looked at
    // before the first frame and then once after each frame, so it may also record what it sees. A
    // timeout returns false, which the caller has to assert.
    template <class F>
    bool StepUntil(F done, double seconds = 5) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }
    // Game time stops while a request is out, so a request that never ends would hold this
    // loop: past a minute of waiting the test fails instead.
    void StepFor(double seconds) {
        // These are game seconds: at 1/60 s a frame, 0.3 s takes about 18 frames plus those spent
        // waiting for requests.
        double end = engine::Time::time() + seconds;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (engine::Time::time() < end) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "game time stood still for a minute";
                return;
            }
            Frame();
        }
    }
};

TEST_F(SongSupplyTest, BuiltInClipIsNeitherDownloadedNorCached) {
    Pool().AddGuessList(GuessList(7, "0_3"));
    ASSERT_TRUE(StepUntil([&] { return Pool().HasSong(); }));
    auto song = Pool().GetSongData(7);
    ASSERT_TRUE(song && song->levelClip);
    EXPECT_EQ(host.Requests("0_3"), 0);
    EXPECT_FALSE(fs::exists(CacheFile(7)));
    ASSERT_TRUE(Pool().HasLevelData(7));
    EXPECT_EQ(Pool().GetLevelData(7)->names, (std::vector<std::string>{"a", "b", "c"}));
    // Read from disk with the song step on the loading screen, which stays up: the player is
    // on level 1, not 7.
    EXPECT_EQ(LoadingCaption(), "音乐资源准备中");
    EXPECT_FALSE(GameplayConstants::isSongLoad);
    // The same wait is enough for the screen to close in the download test, so its staying up here
    // is no matter of timing.
    StepFor(0.3);
    EXPECT_TRUE(LoadingShown());
}

TEST_F(SongSupplyTest, DownloadIsCachedUnderTheLevelIdAndReusedFromThere) {
    host.Put("clip42", mp3);
    // Set before the list is added, so that the clip that arrives is the one the loading screen
    // waits for.
    main->reallevelId = 42;
    Pool().AddGuessList(GuessList(42, "clip42"));
    ASSERT_TRUE(StepUntil([&] { return Pool().HasSong(); }));
    auto song = Pool().GetSongData(42);
    ASSERT_TRUE(song->levelClip);
    EXPECT_EQ(song->url, host.BaseUrl() + "song/clips/clip42.mp3");
    EXPECT_EQ(host.Requests("clip42"), 1);
    EXPECT_EQ(ReadFile(CacheFile(42)), mp3);
    // The player's level has its clip: the download and song steps end and the loading
    // screen closes.
    EXPECT_EQ(LoadingCaption(), "资源准备中");
    EXPECT_TRUE(GameplayConstants::isNetworkLoad);
    EXPECT_TRUE(GameplayConstants::isSongLoad);
    StepFor(0.3);
    EXPECT_FALSE(LoadingShown());

    // Listed again after the quiz took it: found in the cache, not fetched again.
    Pool().GetLevelData(42);
    Pool().AddGuessList(GuessList(42, "clip42"));
    ASSERT_TRUE(StepUntil([&] { return Pool().HasSong(); }));
    EXPECT_TRUE(Pool().GetSongData(42)->levelClip);
    // The host counts all requests since the start, so a count still at 1 means that the second
    // listing sent none.
    EXPECT_EQ(host.Requests("clip42"), 1);
}

TEST_F(SongSupplyTest, RepeatedLevelIdStillQueuedAddsNothing) {
    host.Put("x", mp3);
    Pool().AddGuessList(GuessList(5, "x"));
    Pool().AddGuessList(GuessList(5, "x"));
    ASSERT_TRUE(StepUntil([&] { return Pool().HasSong(); }));
    // The first clip has already arrived; this leaves a duplicate time to arrive as well before
    // the queues are counted.
    StepFor(0.2);
    EXPECT_EQ(Pool().levelQueue.size(), 1u);
    EXPECT_EQ(Pool().SongQueue.size(), 1u);
    EXPECT_EQ(host.Requests("x"), 1);
}

TEST_F(SongSupplyTest, UnsafeFileNamesAreRefused) {
    // A built-in clip reached by a path trick must not load either.
    for (std::string name :
         std::vector<std::string>{"../LocalMusic/0_1", "a b", "x.y", "", std::string(65, 'a')}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SongDataManager::IsValidFileName(name));
        // The loop uses level 3 each time, so the refusal of the name before must be cleared or
        // IsRefused would prove nothing for this one.
        Pool().Empty();
        Pool().AddGuessList(GuessList(3, name));
        // Longer than the first retry delay of 1 s, so a download tried again after a failure
        // would fall into this time too.
        StepFor(2);
        EXPECT_FALSE(Pool().HasSong());
        EXPECT_FALSE(fs::exists(CacheFile(3)));
        // Its level is not queued to wait for a clip that never comes.
        EXPECT_FALSE(Pool().HasLevel(3));
        EXPECT_TRUE(Pool().IsRefused(3));
    }
    // The host holds no clip of this name. Only the queueing matters here: a valid entry lifts the
    // refusal and queues the level.
    Pool().AddGuessList(GuessList(3, "fine"));
    EXPECT_FALSE(Pool().IsRefused(3)) << "listed again with a sound name";
    EXPECT_TRUE(Pool().HasLevel(3));
    Pool().Empty();
    EXPECT_FALSE(Pool().IsRefused(3));
    // The prefix has 5 characters, so with 59 more the name has 64, the longest allowed; the list
    // above refuses 65. It also covers capitals, digits, underscore and hyphen.
    EXPECT_TRUE(SongDataManager::IsValidFileName("Ab_9-" + std::string(59, 'z')));
}

TEST_F(SongSupplyTest, LevelIdsBelowOneOrTooLargeAreLeftOut) {
    // Too large for an int (they would read as 0), zero and negative: none is a level.
    const std::vector<std::string> ids{"9223372036854775807", "2147483648", "0", "-3"};
    host.Put("ok", mp3);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        const int good = 20 + int(i);
        std::string bad = GuessList(0, "bad" + std::to_string(i));
        // The entry is built with id 0 and the id then swapped in as text, because GuessList takes
        // an int and could not carry the large ones. The 10 is the length of the replaced text,
        // quotes and colon included.
        bad.replace(bad.find("\"passID\":0"), 10, "\"passID\":" + ids[i]);
        const std::string list = GuessList(good, "ok");
        // Drops the closing bracket of one list and the opening bracket of the other to make one
        // array of two entries. The bad entry comes first, so the good one behind it shows that
        // the rest of the list is still read.
        Pool().AddGuessList(bad.substr(0, bad.size() - 1) + "," + list.substr(1));
        EXPECT_FALSE(Pool().HasLevel(0));
        EXPECT_TRUE(Pool().HasLevel(good));
    }
    EXPECT_EQ(Pool().levelQueue.size(), ids.size());
    ASSERT_TRUE(StepUntil([&] { return Pool().SongQueue.size() == ids.size(); }));
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(host.Requests("bad" + std::to_string(i)), 0);
    for (const auto& song : Pool().SongQueue) EXPECT_GE(song->passID, 20);
}

TEST_F(SongSupplyTest, FailedDownloadsBackOffThenSucceed) {
    host.Put("slow", mp3);
    // The first three requests get a 404 and the fourth gets the clip.
    host.FailNext("slow", 3, 404);
    Pool().AddGuessList(GuessList(9, "slow"));
    ASSERT_TRUE(StepUntil([&] { return host.Requests("slow") == 1; }));
    double first = engine::Time::time();
    std::vector<double> at;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Notes the time of each request after the first. With none noted yet, a count of 2
            // passes the test and adds the first time; a count of 3 then adds the second.
            if (host.Requests("slow") > int(at.size()) + 1)
                at.push_back(engine::Time::time() - first);
            return Pool().HasSong();
        },
        20));
    ASSERT_EQ(at.size(), 3u);
    // 1, 2 and 4 seconds between attempts, to the frame: the requests themselves take no game
    // time here.
    constexpr double kFrame = 1.0 / 60;
    // Times count from the first request, so the delays add up: 1, then 1 + 2 = 3, then 3 + 4 = 7.
    EXPECT_NEAR(at[0], 1, kFrame);
    EXPECT_NEAR(at[1], 3, kFrame);
    EXPECT_NEAR(at[2], 7, kFrame);
    EXPECT_EQ(ReadFile(CacheFile(9)), mp3);
    // The doubling stops at 30 s; the larger argument checks that a long run of failures stays
    // there.
    EXPECT_FLOAT_EQ(SongPoolManager::RetryDelay(6), 30);
    EXPECT_FLOAT_EQ(SongPoolManager::RetryDelay(20), 30);
}

TEST_F(SongSupplyTest, OversizedOrUndecodableDownloadLeavesNoCacheFile) {
    // Set before the list is added, since the limit has to be in force when the download runs. The
    // clip must be larger than 1000 bytes for this test to mean anything.
    SongDataManager::MaxClipBytes = 1000;
    host.Put("big", mp3);
    host.Put("junk", "not an mp3 at all");
    Pool().AddGuessList(GuessList(11, "big"));
    Pool().AddGuessList(GuessList(12, "junk"));
    ASSERT_TRUE(StepUntil([&] { return host.Requests("big") >= 1 && host.Requests("junk") >= 1; }));
    // The wait above ends when the requests reach the host, not when their answers are handled.
    // Game time stands still until they are, so this half second comes after them, and it ends
    // before the first retry at 1 s.
    StepFor(0.5);
    EXPECT_FALSE(Pool().HasSong());
    EXPECT_FALSE(fs::exists(CacheFile(11)));
    EXPECT_FALSE(fs::exists(CacheFile(12)));
}

TEST_F(SongSupplyTest, DamagedCacheFileIsDeletedAndFetchedAgain) {
    host.Put("c", mp3);
    // Written before the list is added, so the pool finds the damaged file when it looks for a
    // cached clip.
    WriteFile(CacheFile(21), "garbage");
    Pool().AddGuessList(GuessList(21, "c"));
    ASSERT_TRUE(StepUntil([&] { return Pool().HasSong(); }));
    EXPECT_EQ(host.Requests("c"), 1);
    EXPECT_EQ(ReadFile(CacheFile(21)), mp3);
}

TEST_F(SongSupplyTest, CleanUpRemovesPassedLevelsOnly) {
    for (std::string name : {"1.jpg", "5.jpg", "6.jpg", "10.jpg", "abc.jpg", "3.txt"})
        WriteFile((data / "Music" / name).string(), "x");
    // Level 6 is the border: 1 and 5 lie below it and go, while 6 itself and 10 stay. The other
    // two names are not a level number with .jpg, so they are left alone.
    main->reallevelId = 6;
    SongDataManager::Instance()->Init();
    main->reallevelId = 100;  // read once, when the clean-up starts
    // The clean-up runs on the worker pool, so the folder can be listed only when that is idle.
    // Had the job read the level late, it would have seen 100 and deleted 6 and 10 as well.
    engine.Pool().WaitIdle();
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(data / "Music")) left.push_back(e.path().filename());
    // A directory iterator gives no fixed order. Sorted as text, 10.jpg comes before 3.txt.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"10.jpg", "3.txt", "6.jpg", "abc.jpg"}));

    Pool().Delete("10");
    Pool().Delete("../3.txt");
    engine.Pool().WaitIdle();
    EXPECT_FALSE(fs::exists(data / "Music" / "10.jpg"));
    EXPECT_TRUE(fs::exists(data / "Music" / "3.txt"));
}

TEST_F(SongSupplyTest, MissingSongIsPolledEveryThreeSeconds) {
    // An empty component, there only to own the routine.
    class Waiter : public engine::Component {};
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    std::shared_ptr<Song> got;
    double foundAt = -1;
    waiter->StartRoutine(SongPoolManager::WaitForSong(8, [&](std::shared_ptr<Song> s) {
        got = std::move(s);
        foundAt = engine::Time::time();
    }));
    double start = engine::Time::time();
    StepFor(4);  // the first look at 3 s finds nothing
    auto late = std::make_shared<Song>();
    late->passID = 8;
    // Put straight into the queue, past the loading, so the moment the song becomes available is
    // known exactly.
    Pool().SongQueue.push_back(late);
    // The song has been there for a second by now, but the next look comes only at 6 s. That shows
    // the wait polls and is not told of new songs.
    StepFor(1);
    EXPECT_FALSE(got);
    StepFor(1.2);
    ASSERT_EQ(got, late);
    EXPECT_NEAR(foundAt - start, 6, 0.05);
    // The waiter takes the song out of the queue when it gets it.
    EXPECT_FALSE(Pool().HasSong());
}

TEST_F(SongSupplyTest, OfflineLevelsPlayTheirTitleThenRandomOnes) {
    auto& local = *LocalSongPoolManager::Instance();
    // Fixes the random picks for the levels above 10, so a failure can be repeated.
    engine::Random::Seed(7);
    int clips = 0;
    for (int level : {0, 1, 4, 10, 11, 12, 40}) {
        SCOPED_TRACE(level);
        // This data is the level and hides the fixture's folder of the same name. The callback
        // counts the clips that really came.
        auto data = local.GetLevelData(0, level, [&](auto clip) { clips += clip != nullptr; });
        ASSERT_EQ(data->names.size(), 3u);
        const std::string& right = data->names[data->localIndex];
        if (level <= 10) {
            // Levels 1 to 10 map to titles 0 to 9, and level 0 is treated as 1: max(0, 1) - 1 = 0.
            EXPECT_EQ(right, LocalSongPoolManager::SongNames[std::max(level, 1) - 1]);
            EXPECT_EQ(data->passID, std::max(level, 1) - 1);
        } else {
            EXPECT_LT(data->passID, 10);
            EXPECT_EQ(right, LocalSongPoolManager::SongNames[data->passID]);
        }
        // The three names must all differ, or the right title could stand on two buttons with only
        // one of them counted as right.
        EXPECT_NE(data->names[0], data->names[1]);
        EXPECT_NE(data->names[1], data->names[2]);
        EXPECT_NE(data->names[0], data->names[2]);
    }
    StepFor(0.1);
    // One clip for each of the seven levels tried, counted after a short run because a clip may
    // arrive later than its level data.
    EXPECT_EQ(clips, 7);
}

}  // namespace
