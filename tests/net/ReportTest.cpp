/*
 * Checks the reports sent to a fake host: the binary frame around a payload, the error reports
 * triggered by log lines, and the plain-text event and login posts. Error tests write to the
 * engine log, wait for the engine's pool to go idle and then read what the host received. A
 * replaced clock lets them cross the reporter's time limits without waiting. Event tests step
 * frames until the posts have arrived.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/DateTime.h"
#include "fakes/ReportHost.h"
#include "net/ErrorReport.h"
#include "net/EventReport.h"
#include "net/HttpReport.h"
#include "net/NetTestSupport.h"

using namespace VumoGames::Net;
using namespace std::chrono_literals;

namespace {

// The six-byte head is four zero bytes and then the total length, head included, as two bytes with
// the high one first. A payload of 32763 gives 32769, or 0x8001, which needs the top bit and so an
// unsigned reading; 40000 gives 40006, or 0x9c46.
TEST(HttpReportFrameTest, EveryPayloadGetsTheMarkAndItsTotalLength) {
    struct Case {
        size_t size;
        std::string head;
    } cases[] = {
        {0, std::string("\0\0\0\0\0\x06", 6)},
        {1, std::string("\0\0\0\0\0\x07", 6)},
        {32763, std::string("\0\0\0\0\x80\x01", 6)},
        {40000, std::string("\0\0\0\0\x9c\x46", 6)},
    };
    for (const auto& c : cases) {
        std::string payload(c.size, 'e');
        std::string frame = HttpReport::Frame(payload);
        ASSERT_EQ(frame.size(), c.size + 6);
        EXPECT_EQ(frame.substr(0, 6), c.head) << c.size;
        EXPECT_EQ(frame.substr(6), payload);
    }
}

class ErrorReportTest : public nettest::EngineTest {
protected:
    // The clock, the switch, the identifiers and the host are all in place before DoSomething, and
    // the tests log only after it.
    void SetUp() override {
        engine::SetNowOverride(now);
        ErrorReport::SetEnabledSource([this] { return enabled; });
        ErrorReport::SetDeviceIdSources([] { return std::string("ANDROID-ID-SECRET"); },
                                        [] { return std::string("IMEI-SECRET"); });
        ErrorReport::SetHost(host.BaseUrl());
        ErrorReport::DoSomething();
    }
    void TearDown() override {
        // Comes before the base class destroys the engine, whose pool makes the posts.
        ErrorReport::Shutdown();
        engine::SetNowOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // Moves the stored time and the override together; the amount is in milliseconds.
    void Advance(int64_t ms) { engine::SetNowOverride(now += ms); }
    // Every post queued so far has been made once the pool is idle.
    std::vector<fakes::ReportHost::Post> Posted() {
        engine.Pool().WaitIdle();
        return host.Posts();
    }

    fakes::ReportHost host;
    int64_t now = 1700000000000;
    bool enabled = true;
};

TEST_F(ErrorReportTest, ANewErrorIsPostedFramedWithTheDeviceBlock) {
    testing::internal::CaptureStderr();
    engine::Log::Write(engine::LogLevel::Exception, "NullReference in Level", "at Level.Start");
    // Waiting for the pool before the capture ends means that anything it prints is searched for
    // the identifiers too.
    auto posts = Posted();
    std::string console = testing::internal::GetCapturedStderr();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/MusicError");
    EXPECT_EQ(posts[0].rejection, "");
    const std::string& text = posts[0].payload;
    EXPECT_EQ(text.rfind(std::string("APPIdentifier:") + nettest::kPackage + "\nAppVersion:", 0),
              0u);
    EXPECT_NE(text.find("\nIDFA:ANDROID-ID-SECRET\nIMEI:IMEI-SECRET\nTime:"), std::string::npos);
    EXPECT_NE(text.find("\nErrorCondition:NullReference in Level\nErrorStackTraceat Level.Start\n"),
              std::string::npos);
    // The identifiers travel to the host but never into the log.
    EXPECT_NE(console.find("错误日志汇报:NullReference in Level"), std::string::npos);
    EXPECT_EQ(console.find("SECRET"), std::string::npos);
}

// On the test clock, "first" is logged at 0 and posted. "second" at 50 ms is too soon, the repeat
// at 60050 is still refused, and the warning at 61050 is below the level. "third" at 62050 and
// "fourth" at 63050 go out, and the line at 64050 meets the switch turned off.
TEST_F(ErrorReportTest, RateRepeatAndLevelFiltersHold) {
    engine::Log::Error("first");
    Advance(50);
    engine::Log::Error("second, too soon");
    Advance(60000);
    engine::Log::Error("first");  // a repeat, a minute later
    Advance(1000);
    engine::Log::Warning("only a warning");
    Advance(1000);
    engine::Log::Error("third");
    Advance(1000);
    engine::Log::Error("fourth");  // no trace, like "third": still a different error
    // Turned off without waiting for the pool, so "fourth" must be posted even if its post has not
    // been made yet.
    enabled = false;
    Advance(1000);
    engine::Log::Error("while switched off");

    std::vector<std::string> conditions;
    for (const auto& p : Posted()) {
        EXPECT_EQ(p.rejection, "");
        // 15 is the length of "ErrorCondition:", so the text taken runs from there to the end of
        // its line.
        size_t at = p.payload.find("ErrorCondition:") + 15;
        conditions.push_back(p.payload.substr(at, p.payload.find('\n', at) - at));
    }
    std::sort(conditions.begin(), conditions.end());  // pool threads post in any order
    EXPECT_EQ(conditions, (std::vector<std::string>{"first", "fourth", "third"}));
}

TEST_F(ErrorReportTest, NothingIsPostedBeforeTheRemoteConfigurationHasLoaded) {
    ErrorReport::SetEnabledSource(nullptr);  // back to asking the configuration
    engine::Log::Error("early error");
    EXPECT_TRUE(Posted().empty());
}

class EventReportTest : public nettest::EngineTest {
protected:
    fakes::ReportHost host;
};

TEST_F(EventReportTest, EventsAndLoginsArePostedAsPlainText) {
    EventReport& report = EventReport::GetInstance();
    // The address ends in a slash, yet the paths expected below have a single one.
    report.Init(host.BaseUrl() + "/");
    report.SendEvent("x");
    report.Login(R"({"account":"a1"})");
    ASSERT_TRUE(PumpUntil([&] { return host.Posts().size() == 2; }));
    auto posts = host.Posts();
    // The two posts may arrive in either order; sorting by path puts the event before the login.
    std::sort(posts.begin(), posts.end(), [](auto& a, auto& b) { return a.path < b.path; });
    EXPECT_EQ(posts[0].path, "/report/event");
    EXPECT_EQ(posts[0].body, "x");
    EXPECT_EQ(posts[1].path, "/report/login");
    EXPECT_EQ(posts[1].body, R"({"account":"a1"})");
}

}  // namespace
