#include "analytics/RewardAdCloseHandler.h"

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsServices.h"

namespace analyticstest {
namespace {

using VumoGames::Tracking::AnalyticsServices;
using VumoGames::Tracking::RewardAdCloseHandler;

class RewardAdCloseHandlerTest : public AnalyticsTest {
protected:
    size_t ReportingStarts() { return CallsOf(AnalyticsServices::kReporting, "init").size(); }
};

TEST_F(RewardAdCloseHandlerTest, ClosesCountAcrossRunsAndFireTheirStepsOnce) {
    config->OpenRedTimes = 3;
    config->trackIOInit = 2;
    auto& handler = RewardAdCloseHandler::Instance();
    handler.CloseHandler();  // no configuration yet: nothing counts
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), 0);

    handler.Init(*config);
    // closes -> (stored count, registration tracked, reporting started)
    struct Step {
        int count, registered;
        size_t started;
    };
    const Step steps[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}};
    for (const Step& s : steps) {
        handler.CloseHandler();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), s.count);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TrackingRegister"), s.registered) << s.count;
        EXPECT_EQ(ReportingStarts(), s.started) << s.count;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TrackIOInit"), 1);
    auto start = CallsOf(AnalyticsServices::kReporting, "init");
    EXPECT_EQ(start[0].args[0].AsString(), "io-key");
    EXPECT_EQ(start[0].args[1].AsString(), "test-channel");

    // The start-up check of the same run does not start the service again.
    RewardAdCloseHandler::StartUp();
    EXPECT_EQ(ReportingStarts(), 1u);
    // A new run with the mark stored starts it at once, and only once.
    RewardAdCloseHandler::Reset();
    RewardAdCloseHandler::StartUp();
    RewardAdCloseHandler::Instance().Init(*config);
    EXPECT_EQ(ReportingStarts(), 2u);
    EXPECT_EQ(RewardAdCloseHandler::Instance().OpenRewardAdTimes, 5);
}

// Until a configuration reaches the handler every rewarded close finds none: the tip says so
// once, not after every video.
TEST_F(RewardAdCloseHandlerTest, AMissingConfigurationIsToldOnce) {
    config->openNativeTips = true;
    Remote();  // the tips' own switch; the handler itself is not configured
    auto tips = [] {
        int n = 0;
        for (auto& c : engine::AndroidBridge::Calls())
            n += c.method == "ShowTips" && !c.args.empty() &&
                 c.args[0].AsString() == "GameConfig Error Null";
        return n;
    };
    auto& handler = RewardAdCloseHandler::Instance();
    for (int i = 0; i < 4; ++i) handler.CloseHandler();
    EXPECT_EQ(tips(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), 0);
}

TEST_F(RewardAdCloseHandlerTest, ConfigurationEventsInitialiseTheHandler) {
    RewardAdCloseHandler::StartUp();
    engine::PlayerPrefs::SetInt("OpenRewardAdTimes", 4);
    VumoGames::Config::GameConfigHelper::RaiseConfigLoaded(*config);
    EXPECT_EQ(RewardAdCloseHandler::Instance().OpenRewardAdTimes, 4);
    ASSERT_NE(RewardAdCloseHandler::Instance().GameConfig(), nullptr);
    EXPECT_EQ(RewardAdCloseHandler::Instance().GameConfig()->getOpenRedTimes(), 5);
}

}  // namespace
}  // namespace analyticstest
