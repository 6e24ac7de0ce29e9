#include "ads/CompositeAdAdapter.h"

#include "AdTestSupport.h"
#include "ads/AdAdapterFactory.h"
#include "ads/DebugAdAdapter.h"
#include "ads/IQueueAdAdapter.h"
#include "ads/QueueAdAdapter.h"

namespace adtest {
namespace {

using VumoGames::ad::AdAdapterFactory;
using VumoGames::ad::AdPlacementConfig;
using VumoGames::ad::AdType;
using VumoGames::ad::CompositeAdAdapter;
using VumoGames::ad::QueueAdAdapter;

class CompositeAdAdapterTest : public AdTest {};

TEST_F(CompositeAdAdapterTest, ShowsGoToTheFirstEnabledReadySourceAndMissingClassesAreSkipped) {
    LogCapture log;
    CompositeAdAdapter composite;
    composite.init({Source("fakea"), Source("nosuch"), Source("fakeb")});

    EXPECT_TRUE(log.Contains("AdAdapter is Null![adID=nosuch]"));
    EXPECT_EQ(composite.AdapterCount(), 2u);
    EXPECT_EQ(composite.GetAdAdapter("nosuch"), nullptr);
    ASSERT_NE(composite.GetAdAdapter("fakeb"), nullptr);

    EXPECT_FALSE(composite.canShowRewardAd());
    bool called = false;
    auto listener = std::make_shared<AdShowListener>();
    listener->onCloseListener = [&](const std::string&, double) { called = true; };
    EXPECT_FALSE(composite.showRewardVideo(listener, "p"));
    EXPECT_FALSE(called) << "a show no source takes never calls back";

    FakeAdAdapter::Network("fakeb").reward.loaded = true;
    EXPECT_TRUE(composite.canShowRewardAd());
    EXPECT_TRUE(composite.showRewardVideo(listener, "p"));
    EXPECT_EQ(FakeAdAdapter::Network("fakea").reward.shows, 0);
    EXPECT_EQ(FakeAdAdapter::Network("fakeb").reward.shows, 1);
    EXPECT_TRUE(called);
}

TEST_F(CompositeAdAdapterTest, EachCallReachesTheSourcesEnabledForIt) {
    AdConfig a = Source("fakea"), b = Source("fakeb");
    a.enableReward = false;
    b.enableNative = false;
    b.enableSplash = true;
    CompositeAdAdapter composite;
    composite.init({a, b});
    auto& na = FakeAdAdapter::Network("fakea");
    auto& nb = FakeAdAdapter::Network("fakeb");

    composite.hideBanner();
    EXPECT_EQ(na.bannerHides, 1);
    EXPECT_EQ(nb.bannerHides, 1);
    composite.showBannerAd(0, 0, false, nullptr);
    EXPECT_EQ(na.bannerShows, 1);
    EXPECT_EQ(nb.bannerShows, 0);

    composite.preloadRewardVideoAd(true, nullptr, false);
    composite.preloadInterstitialAd(1080, 1920, true, nullptr, false);
    EXPECT_EQ(na.reward.preloads, 0);
    EXPECT_EQ(nb.reward.preloads, 1);
    EXPECT_EQ(na.interstitial.preloads, 1);
    EXPECT_EQ(nb.interstitial.preloads, 1);

    composite.showNative(1, 2, 3, 4, "n");
    composite.showSplash();
    EXPECT_TRUE(na.nativeShown);
    EXPECT_FALSE(nb.nativeShown);
    EXPECT_EQ(na.splashShows, 0);
    EXPECT_EQ(nb.splashShows, 1);

    nb.interstitial.loaded = true;
    nb.interstitial.price = 20;
    EXPECT_TRUE(composite.canShowHighInterstitialAdPrice(15));
    EXPECT_FALSE(composite.canShowHighInterstitialAdPrice(25));
}

TEST_F(CompositeAdAdapterTest, DebugSourceClosesAtOnceWithoutComplete) {
    AdConfig debug = Source("debug");
    CompositeAdAdapter composite;
    composite.init({debug});
    ASSERT_NE(dynamic_cast<VumoGames::ad::DebugAdAdapter*>(composite.GetAdAdapter("debug")),
              nullptr);
    std::vector<std::string> seen;
    auto listener = std::make_shared<AdShowListener>();
    listener->onCompleteListener = [&](const std::string&) { seen.push_back("complete"); };
    listener->onCloseListener = [&](const std::string& id, double price) {
        seen.push_back(id + "@" + std::to_string(int(price)));
    };
    EXPECT_TRUE(composite.canShowRewardAd());
    EXPECT_TRUE(composite.showRewardVideo(listener, "p"));
    EXPECT_TRUE(composite.showInterstitialAd(listener, "p"));
    EXPECT_EQ(seen, (std::vector<std::string>{"debug-reward@0", "debug-inter@0"}));
}

// A network that loads placements one by one.
class QueueNet : public VumoGames::ad::DebugAdAdapter, public VumoGames::ad::IQueueAdAdapter {
public:
    static inline std::vector<std::string> loaded;
    bool canShowReward(const std::string&) override { return true; }
    bool canShowInterstitial(const std::string&) override { return true; }
    void preloadRewardVideoAd(const std::string& id, VumoGames::ad::AdLoadListenerPtr) override {
        loaded.push_back(id);
    }
    void preloadInterstitialAd(const std::string& id, VumoGames::ad::AdLoadListenerPtr) override {
        loaded.push_back(id);
    }
    void showInterstitialAd(const std::string&, VumoGames::ad::AdShowListenerPtr,
                            const std::string&) override {}
    void showRewardVideo(const std::string&, VumoGames::ad::AdShowListenerPtr,
                         const std::string&) override {}
    using DebugAdAdapter::preloadInterstitialAd;
    using DebugAdAdapter::preloadRewardVideoAd;
    using DebugAdAdapter::showInterstitialAd;
    using DebugAdAdapter::showRewardVideo;
};

TEST_F(CompositeAdAdapterTest, QueueCyclesThroughPlacementsAndJoinsIdsPerNetwork) {
    AdAdapterFactory::Register("QnetAdAdapter", [] { return std::make_unique<QueueNet>(); });
    QueueNet::loaded.clear();
    QueueAdAdapter queue;
    queue.init(2, 2,
               {{"qnet", "r1", AdType::REWARD_AD},
                {"qnet", "i1", AdType::INTERSTITIAL},
                {"qnet", "r2", AdType::REWARD_AD},
                {"qnet", "r3", AdType::REWARD_AD}});
    ASSERT_NE(queue.GetNetworkConfig("qnet"), nullptr);
    EXPECT_EQ(queue.GetNetworkConfig("qnet")->rewardID, "r1,r2,r3");
    EXPECT_EQ(queue.GetNetworkConfig("qnet")->interstitialID, "i1");
    EXPECT_TRUE(queue.GetNetworkConfig("qnet")->enableReward);

    for (int i = 0; i < 4; ++i) queue.preloadRewardVideoAd(true, nullptr, false);
    queue.preloadInterstitialAd(0, 0, true, nullptr, false);
    EXPECT_EQ(QueueNet::loaded, (std::vector<std::string>{"r1", "r2", "r3", "r1", "i1"}));
    AdAdapterFactory::Register("QnetAdAdapter", nullptr);
}

}  // namespace
}  // namespace adtest
