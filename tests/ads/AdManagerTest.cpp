#include "ads/AdManager.h"

#include "AdTestSupport.h"
#include "ads/NativeADSizeCalc.h"
#include "ads/ReenterAd.h"
#include "ads/SplashApplicationStateListener.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIService.h"
#include "support/LogCapture.h"

#include <thread>

namespace adtest {
namespace {

using Ending = FakeAdAdapter::Ending;
using VumoGames::Tracking::RewardAdCloseHandler;

class AdManagerTest : public AdTest {
protected:
    // What the caller's listener heard, in order.
    std::vector<std::string> heard;
    std::shared_ptr<AdShowListener> Caller() {
        auto l = std::make_shared<AdShowListener>();
        l->onCloseListener = [this](const std::string&, double price) {
            heard.push_back("close:" + std::to_string(int(price)));
        };
        l->onDissmissListener = [this](const std::string&) { heard.push_back("dismiss"); };
        l->onCompleteListener = [this](const std::string&) { heard.push_back("complete"); };
        l->onErrorListener = [this](const std::string&, const std::string&) {
            heard.push_back("error");
        };
        return l;
    }
};

struct RewardCase {
    const char* name;
    Ending ending;
    int afterFrames;
    bool fromOtherThread;
    std::vector<std::string> heard;
    bool closed;
};

class RewardEndingTest : public AdManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardEndingTest, CallerHearsItsEndingOnceAndTheBookkeepingFollows) {
    const RewardCase& c = GetParam();
    config->preloadAdAfterClose = true;
    config->OpenRedTimes = 100;
    RewardAdCloseHandler::Instance().Init(*config);
    AdManager& m = Init();
    auto& net = FakeAdAdapter::Network("fakea");
    net.reward.loaded = true;
    net.reward.price = 7;
    net.reward.show = {c.ending, c.afterFrames, c.fromOtherThread};
    // The host's close action runs after the caller's close, before the close counting and
    // the preload after close.
    std::vector<std::string> hostSaw;
    m.SetRewardCloseAction([&] {
        hostSaw.push_back(std::to_string(heard.size()) + "/" +
                          std::to_string(engine::PlayerPrefs::GetInt("OpenRewardAdTimes")) + "/" +
                          std::to_string(net.reward.preloads));
    });
    int shows = 0;
    m.SetRewardShowAction([&] { ++shows; });
    const int preloadsBefore = net.reward.preloads;

    EXPECT_TRUE(m.ShowRewardBasedVideoWithKey(Caller(), "DoubleRewardGamePass"));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardShowCount"), 1);
    EXPECT_EQ(tracker.Named("RewardVideo_ReqeustShow").size(), 1u);
    EXPECT_EQ(net.reward.lastPosition, "DoubleRewardGamePass");
    const bool deferred = c.afterFrames > 0 || c.fromOtherThread || c.ending == Ending::Held;
    if (deferred) {
        EXPECT_TRUE(m.isShowReward);
        EXPECT_TRUE(heard.empty());
    }
    if (c.ending == Ending::Held) {
        Frames(3);
        EXPECT_TRUE(m.isShowReward) << "a held show keeps its flag";
        FakeAdAdapter::Finish("fakea", true, Ending::Completed);
    }
    Frames(c.afterFrames + 2);

    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(m.isShowReward);
    EXPECT_EQ(net.reward.preloads, preloadsBefore + 1) << "a rewarded video is preloaded after";
    if (c.closed) {
        EXPECT_EQ(hostSaw, (std::vector<std::string>{std::to_string(c.heard.size()) + "/0/" +
                                                     std::to_string(preloadsBefore)}));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), 1);
    } else {
        EXPECT_TRUE(hostSaw.empty());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), 0);
    }
    // A second ending reported by the network changes nothing.
    FakeAdAdapter::LateClose("fakea", true);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), c.closed ? 1 : 0);
}

const std::vector<std::string> kCompleted{"complete", "close:7"};
const std::vector<std::string> kSkipped{"close:7"};
const std::vector<std::string> kDismissed{"dismiss"};
const std::vector<std::string> kError{"error", "dismiss"};

INSTANTIATE_TEST_SUITE_P(
    Endings, RewardEndingTest,
    ::testing::Values(
        RewardCase{"Completed", Ending::Completed, 0, false, kCompleted, true},
        RewardCase{"CompletedLater", Ending::Completed, 3, false, kCompleted, true},
        RewardCase{"CompletedOffThread", Ending::Completed, 0, true, kCompleted, true},
        RewardCase{"Skipped", Ending::Skipped, 0, false, kSkipped, true},
        RewardCase{"SkippedLater", Ending::Skipped, 2, false, kSkipped, true},
        RewardCase{"Dismissed", Ending::Dismissed, 0, false, kDismissed, false},
        RewardCase{"DismissedLater", Ending::Dismissed, 2, false, kDismissed, false},
        RewardCase{"Error", Ending::ErrorThenDismissed, 0, false, kError, false},
        RewardCase{"ErrorOffThread", Ending::ErrorThenDismissed, 0, true, kError, false},
        RewardCase{"Held", Ending::Held, 0, false, kCompleted, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, InterstitialCallerGoesOnWhenTheAdIsDismissed) {
    AdManager& m = Init();
    auto& net = FakeAdAdapter::Network("fakea");
    net.interstitial.loaded = true;
    net.interstitial.show = {Ending::Dismissed, 1, false};
    int hostCloses = 0;
    m.SetInterstitialCloseAction([&] { ++hostCloses; });

    EXPECT_TRUE(m.ShowInterstitialWithKey(Caller(), "LevelEnd"));
    EXPECT_TRUE(m.isShowInterstitial);
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"dismiss", "close:0"}));
    EXPECT_FALSE(m.isShowInterstitial);
    EXPECT_EQ(hostCloses, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InterstitialShowCount"), 1);
    EXPECT_EQ(tracker.Named("Interstitial_RequestShow").size(), 1u);
}

TEST_F(AdManagerTest, ShowNoSourceTakesAnswersFalseAndEndsAtOnce) {
    AdManager& m = Init();  // nothing loaded
    EXPECT_FALSE(m.ShowRewardBasedVideoWithKey(Caller(), "r"));
    EXPECT_FALSE(m.isShowReward);
    EXPECT_EQ(heard, (std::vector<std::string>{"dismiss"}));
    heard.clear();
    EXPECT_FALSE(m.ShowInterstitialWithKey(Caller(), "i"));
    EXPECT_FALSE(m.isShowInterstitial);
    EXPECT_EQ(heard, (std::vector<std::string>{"dismiss", "close:0"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardShowCount"), 1);
}

TEST_F(AdManagerTest, ReusedListenerIsNeverWrappedTwice) {
    AdManager& m = Init();
    auto& net = FakeAdAdapter::Network("fakea");
    auto listener = Caller();
    for (int i = 0; i < 3; ++i) {
        net.reward.loaded = true;
        EXPECT_TRUE(m.ShowRewardBasedVideoWithKey(listener, "r"));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "close:0", "complete", "close:0",
                                               "complete", "close:0"}));
}

TEST_F(AdManagerTest, ShowWithoutListenerStillCountsAndRunsTheCloseHandling) {
    config->OpenRedTimes = 100;
    RewardAdCloseHandler::Instance().Init(*config);
    AdManager& m = Init();
    FakeAdAdapter::Network("fakea").reward.loaded = true;
    int hostCloses = 0;
    m.SetRewardCloseAction([&] { ++hostCloses; });
    EXPECT_TRUE(m.ShowRewardBasedVideoWithKey(nullptr, "r"));
    EXPECT_EQ(hostCloses, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardShowCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenRewardAdTimes"), 1);
}

TEST_F(AdManagerTest, LateCloseAfterTheCallingWindowIsGone) {
    AdManager& m = Init();
    auto& net = FakeAdAdapter::Network("fakea");
    net.reward.loaded = true;
    net.reward.show = {Ending::Held, 0, false};
    engine::GameObject* window = engine::GameObject::Create("RewardWindow");
    engine::Handle<engine::GameObject> windowHandle(window);
    int rewarded = 0;
    auto listener = std::make_shared<AdShowListener>();
    listener->onCloseListener = [windowHandle, &rewarded](const std::string&, double) {
        if (windowHandle) ++rewarded;  // the window's own guard
    };
    EXPECT_TRUE(m.ShowRewardBasedVideoWithKey(listener, "r"));
    engine::Destroy(window);
    Frames(2);
    FakeAdAdapter::Finish("fakea", true, Ending::Completed);
    FakeAdAdapter::LateClose("fakea", true);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(m.isShowReward);
}

TEST_F(AdManagerTest, ReadinessChecksKeepStreaksAndReport) {
    EXPECT_FALSE(Manager().canShowRewardAd(true)) << "no source before InitAd";
    EXPECT_TRUE(tracker.events.empty());
    config->preloadBeforeCheck = true;
    AdManager& m = Init();
    auto& net = FakeAdAdapter::Network("fakea");
    tracker.events.clear();
    const int rewardPreloads = net.reward.preloads;

    EXPECT_FALSE(m.canShowRewardAd(true));
    EXPECT_FALSE(m.canShowRewardAd(true));
    EXPECT_FALSE(m.canShowRewardAd(false));  // counts, silently
    net.reward.loaded = true;
    EXPECT_TRUE(m.canShowRewardAd(true));
    auto checks = tracker.Named("CanShowReward");
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].params, (TrackParams{{"canShow", "False"}, {"numCount", "1"}}));
    EXPECT_EQ(checks[1].params, (TrackParams{{"canShow", "False"}, {"numCount", "2"}}));
    EXPECT_EQ(checks[2].params, (TrackParams{{"canShow", "True"}, {"numCount", "1"}}));
    EXPECT_EQ(net.reward.preloads, rewardPreloads + 2) << "preloads only on tracked misses";

    // The interstitial check always reports, and before its preload.
    FakeAdAdapter::ClearCalls();
    EXPECT_FALSE(m.canShowInterstitialAd());
    auto inter = tracker.Named("CanShowInterstitial");
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0].params, (TrackParams{{"canShow", "False"}, {"numCount", "1"}}));
    EXPECT_EQ(FakeAdAdapter::Calls(),
              (std::vector<std::string>{"fakea:canShowInterstitial", "fakea:preloadInterstitial"}));
    EXPECT_EQ(inter[0].adCallsBefore, 1u);

    net.reward.price = 5;
    EXPECT_TRUE(m.canShowHighRewardAdPrice(5, true));
    EXPECT_FALSE(m.canShowHighRewardAdPrice(6, true));
    auto high = tracker.Named("canShowHighReward");
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[1].params, (TrackParams{{"canShowHighReward", "False"}, {"numCount", "1"}}));
    EXPECT_FALSE(m.canShowHighInterstitialAdPrice(1, true));
    EXPECT_EQ(tracker.Named("canShowHighInterstitial").size(), 1u);
}

TEST_F(AdManagerTest, PreloadCadenceOnTheManualClock) {
    config->adLoadInterval = 4;
    Init({Source("fakea"), Source("fakeb")});
    auto& a = FakeAdAdapter::Network("fakea");
    EXPECT_EQ(a.interstitial.preloads, 1);
    EXPECT_EQ(a.reward.preloads, 1);
    EXPECT_EQ(FakeAdAdapter::Network("fakeb").reward.preloads, 1);
    Seconds(3.75f);
    EXPECT_EQ(a.reward.preloads, 1);
    Seconds(0.5f);
    EXPECT_EQ(a.reward.preloads, 2);
    EXPECT_EQ(a.interstitial.preloads, 2);
    Seconds(8);
    EXPECT_EQ(a.reward.preloads, 4);
}

// Preloads repeat every few seconds for the whole run; the log says so once and tells only
// what changes (a source that starts failing, and recovers).
TEST_F(AdManagerTest, RepeatedPreloadsAreLoggedOnceAndAgainOnAChange) {
    config->adLoadInterval = 4;
    LogCapture log;
    auto& a = FakeAdAdapter::Network("fakea");
    a.reward.load.outcome = FakeAdAdapter::Load::Succeed;
    Init({Source("fakea"), Source("fakeb")});
    Seconds(40);
    ASSERT_GE(a.reward.preloads, 10);
    EXPECT_EQ(log.Count("preload reward video!"), 1) << log.All();
    EXPECT_EQ(log.Count("preload Interstitial video!"), 1) << log.All();
    const int successes = log.Count("ad load success: fakea");
    EXPECT_EQ(successes, 1) << log.All();

    a.reward.load.outcome = FakeAdAdapter::Load::Fail;
    Seconds(20);
    EXPECT_EQ(log.Count("ad load error: fakea"), 1) << log.All();
    a.reward.load.outcome = FakeAdAdapter::Load::Succeed;
    Seconds(20);
    EXPECT_EQ(log.Count("ad load success: fakea"), successes + 1) << log.All();
    EXPECT_EQ(log.Count("ad load error: fakea"), 1) << log.All();
}

TEST_F(AdManagerTest, NoIntervalMeansOnePreloadPerKind) {
    config->adLoadInterval = 0;
    AdManager& m = Init();
    Seconds(20);
    auto& a = FakeAdAdapter::Network("fakea");
    EXPECT_EQ(a.interstitial.preloads, 1);
    EXPECT_EQ(a.reward.preloads, 1);
    // Manual preloads only with the switch on; ignoring readiness reaches the network.
    m.preloadADIngoreReady();
    EXPECT_EQ(a.reward.preloads, 1);
    config->openManualADLoad = true;
    FakeAdAdapter::ClearCalls();
    m.preloadADIngoreReady();
    EXPECT_EQ(FakeAdAdapter::Calls(),
              (std::vector<std::string>{"fakea:preloadReward(ignoreReady)",
                                        "fakea:preloadInterstitial(ignoreReady)"}));
}

TEST_F(AdManagerTest, BannerWantedBeforeInitAppearsAtInit) {
    Manager().showBannerAd();
    EXPECT_TRUE(Manager().NeedShowBanner());
    Init({Source("fakea"), Source("fakeb")});
    EXPECT_EQ(FakeAdAdapter::Network("fakea").bannerShows, 1);
    Manager().hideBanner();
    EXPECT_EQ(FakeAdAdapter::Network("fakea").bannerHides, 1);
    EXPECT_EQ(FakeAdAdapter::Network("fakeb").bannerHides, 1);
    EXPECT_FALSE(Manager().isShowBanner);
}

TEST_F(AdManagerTest, BannerHiddenBeforeInitStaysHidden) {
    Manager().showBannerAd();
    Manager().hideBanner();
    Init();
    EXPECT_EQ(FakeAdAdapter::Network("fakea").bannerShows, 0);
}

TEST_F(AdManagerTest, SavedSourceKeepsOnlyWhatIsReadBack) {
    AdConfig first = Source("fakea");
    first.enableSplash = true;
    first.enableReenterAd = false;
    first.splashID = "sp";
    first.app_id = "a";
    first.slot_id = "s";
    first.adsourceId = "src";
    Init({first});
    std::string saved = engine::PlayerPrefs::GetString(AdManager::SAVE_CONFIG_NAME);
    EXPECT_EQ(saved.find("secret"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("fakea-reward"), std::string::npos) << saved;
    auto back = AdManager::GetSavedConfig();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->appID, "fakea-app");
    EXPECT_EQ(back->splashID, "sp");
    EXPECT_TRUE(back->enableSplash);
    EXPECT_EQ(FakeAdAdapter::Network("fakea").splashShows, 1);

    engine::PlayerPrefs::SetString(AdManager::SAVE_CONFIG_NAME, "{broken");
    LogCapture log;
    EXPECT_FALSE(AdManager::GetSavedConfig());
    EXPECT_TRUE(log.Contains("解析本地广告配置出错"));
}

TEST_F(AdManagerTest, EarlySplashGoesToThePreSplashActionOnlyOnce) {
    AdConfig first = Source("fakea");
    first.enableSplash = true;
    first.enableReenterAd = false;
    first.splashID = "sp";
    first.app_id = "a";
    first.slot_id = "s";
    first.adsourceId = "src";
    // As a previous run saved it.
    engine::PlayerPrefs::SetString(AdManager::SAVE_CONFIG_NAME,
                                   R"({"adID":"fakea","enableSplash":true,"splashID":"sp",)"
                                   R"("app_id":"a","slot_id":"s","adsourceId":"src"})");
    std::vector<std::string> handed;
    Manager().SetPreSplashAction([&](const std::string& a, const std::string& b,
                                     const std::string& c, const std::string& d) {
        handed = {a, b, c, d};
    });
    Manager().PreProcess();
    EXPECT_EQ(handed, (std::vector<std::string>{"sp", "a", "s", "src"}));
    EXPECT_TRUE(Manager().isFirstShowSplash);
    Init({first});
    EXPECT_EQ(FakeAdAdapter::Network("fakea").splashShows, 0) << "no second splash";
}

TEST_F(AdManagerTest, ReentrySplashAfterThreeMinutesInTheForeground) {
    const int64_t start = engine::NowMillis();
    engine::SetNowOverride(start);
    AdConfig first = Source("fakea");
    first.enableSplash = true;
    Init({first});
    auto& net = FakeAdAdapter::Network("fakea");
    EXPECT_EQ(net.splashShows, 1);
    Frames(2);  // ReenterAd's first frame hands the listener to the Java side
    engine::JavaProxyPtr listener;
    for (const auto& call : engine::AndroidBridge::Calls())
        if (call.className == "cn.vumo.game.android.MyApplication" &&
            call.method == "setStateListener" && !call.args.empty())
            listener = call.args[0].AsProxy();
    ASSERT_TRUE(listener);
    EXPECT_EQ(listener->interfaceName(), "cn.vumo.game.android.ApplicationStateListener");

    auto foreground = [&](int64_t at) {
        engine::SetNowOverride(at);
        const int shows = net.splashShows;
        const std::string stored = engine::PlayerPrefs::GetString(
            VumoGames::ad::SplashApplicationStateListener::kReenterAdTime);
        std::thread([&] { listener->Invoke("onForeground", {}); }).join();
        // The Java thread only queued the work: nothing has run before the next frame.
        EXPECT_EQ(net.splashShows, shows);
        EXPECT_EQ(engine::PlayerPrefs::GetString(
                      VumoGames::ad::SplashApplicationStateListener::kReenterAdTime),
                  stored);
        Frames(2);
    };
    foreground(start);
    EXPECT_EQ(net.splashShows, 2) << "no time stored yet";
    foreground(start + 2 * 60000);
    EXPECT_EQ(net.splashShows, 2);
    foreground(start + 3 * 60000 + 1000);
    EXPECT_EQ(net.splashShows, 3);
    engine::SetNowOverride(std::nullopt);
}

TEST_F(AdManagerTest, NativeSlotArithmetic) {
    // A 600 x 200 slot centred at (360, 640) on a 720 x 1280 screen, bound 10.
    auto slot = AdManager::ComputeNativeSlot({360, 640}, {600, 200}, 1, {720, 1280});
    EXPECT_EQ(slot.width, 600);
    EXPECT_EQ(slot.height, 200);
    EXPECT_EQ(slot.top, 540);
    EXPECT_EQ(slot.left, 60);
    EXPECT_TRUE(slot.onScreen);
    EXPECT_FALSE(AdManager::ComputeNativeSlot({-1, 10}, {10, 10}, 1, {720, 1280}).onScreen);

    AdManager& m = Init();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    root->transform().sizeDelta = {720, 1280};
    engine::GameObject* rect = engine::GameObject::Create("NativeSlot", root);
    rect->transform().sizeDelta = {600, 200};
    m.showNative(&rect->transform(), 10, 2, "FailWindow");
    auto& net = FakeAdAdapter::Network("fakea");
    ASSERT_TRUE(net.nativeShown);
    engine::Vec3 at = rect->transform().position();
    auto expected = AdManager::ComputeNativeSlot({at.x, at.y}, {600, 200}, 1, {720, 1280});
    EXPECT_EQ(net.nativeWidth, 590);
    EXPECT_EQ(net.nativeHeight, 190);
    EXPECT_EQ(net.nativeX, expected.left + 10);
    EXPECT_EQ(net.nativeY, expected.top + 10);
    m.hideNative();
    EXPECT_FALSE(net.nativeShown);
    m.showLastNative();
    EXPECT_TRUE(net.nativeShown);
    EXPECT_EQ(net.nativePosition, "FailWindow");
}

TEST_F(AdManagerTest, SizeCalcMeasuresTheSlotOfItsLayout) {
    engine::InstallUi(*engine, {720, 1280});
    auto* calc = VumoGames::ad::NativeADSizeCalc::Instance();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(VumoGames::ad::NativeADSizeCalc::Instance(), calc);
    Frames(1);
    EXPECT_EQ(calc->GetNaiveWidth(), 600);
    EXPECT_EQ(calc->GetNativeHeight(), 320);
    EXPECT_EQ(calc->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 0.f);
    engine::Vec3 at = calc->adRect.Get()->transform().position();
    EXPECT_EQ(calc->GetNativeLeft(),
              AdManager::ComputeNativeSlot({at.x, at.y}, {600, 320}, 1, {720, 1280}).left);
}

}  // namespace
}  // namespace adtest
