#pragma once
// A scripted ad network for the tests, created by class name through the ad adapter factory
// like any network adapter. Each registered ad id has its own network state, which the tests
// set before the ads start and read afterwards; adapters created for that id act on it.
//
//   FakeAdAdapter::Install({"fakea", "fakeb"});          // FakeaAdAdapter, FakebAdAdapter
//   auto& net = FakeAdAdapter::Network("fakea");
//   net.reward.loaded = true;
//   net.reward.show = {FakeAdAdapter::Ending::Completed, /*afterFrames*/ 2};
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/IAdAdapter.h"

namespace fakes {

class FakeAdAdapter : public VumoGames::ad::IAdAdapter {
public:
    enum class Load { Succeed, Fail, Pending };
    enum class Ending { Completed, Skipped, Dismissed, ErrorThenDismissed, Held };

    struct LoadScript {
        Load outcome = Load::Succeed;
        int afterFrames = 0;  // 0 with afterSeconds 0: at once
        float afterSeconds = 0;
    };
    struct ShowScript {
        Ending ending = Ending::Completed;
        int afterFrames = 0;           // 0: inside the show call
        bool fromOtherThread = false;  // delivered through the main-thread dispatcher
    };
    struct KindState {
        bool loaded = false;
        double price = 0;
        LoadScript load;
        ShowScript show;
        int preloads = 0;
        int shows = 0;
        VumoGames::ad::AdShowListenerPtr held;  // the listener of a held show
        VumoGames::ad::AdShowListenerPtr last;  // the listener of the latest show
        std::string lastPosition;
    };
    struct NetworkState {
        KindState reward, interstitial;
        bool bannerShown = false;
        int bannerShows = 0, bannerHides = 0;
        bool nativeShown = false;
        float nativeX = 0, nativeY = 0, nativeWidth = 0, nativeHeight = 0;
        std::string nativePosition;
        int splashShows = 0;
        int instances = 0;  // adapters created for this id
    };

    // Registers "<AdId>AdAdapter" for each id with the factory and gives each a fresh state.
    static void Install(const std::vector<std::string>& adIds);
    // Unregisters the classes and forgets every state and the call log.
    static void Uninstall();
    static NetworkState& Network(const std::string& adID);
    // Every call of every fake network in order, as "<adId>:<call>".
    static const std::vector<std::string>& Calls();
    static void ClearCalls();

    // Ends a held show of the network as scripted (synchronously).
    static void Finish(const std::string& adID, bool reward, Ending ending);
    // A second close for the latest show, after it already ended.
    static void LateClose(const std::string& adID, bool reward);

    explicit FakeAdAdapter(std::string adID);

    void init(const std::string& appID, const std::string& appKey,
              const VumoGames::ad::AdConfig& config) override;
    void preloadRewardVideoAd(bool vertical, VumoGames::ad::AdLoadListenerPtr listener,
                              bool isIgnoreReady) override;
    void preloadInterstitialAd(int width, int height, bool vertical,
                               VumoGames::ad::AdLoadListenerPtr listener,
                               bool isIgnoreReady) override;
    void hideBanner() override;
    void showBannerAd(int width, int height, bool showAtTop,
                      VumoGames::ad::AdShowListenerPtr listener) override;
    bool showInterstitialAd(VumoGames::ad::AdShowListenerPtr listener,
                            const std::string& position) override;
    bool showRewardVideo(VumoGames::ad::AdShowListenerPtr listener,
                         const std::string& position) override;
    bool canShowRewardAd() override;
    bool canShowInterstitialAd() override;
    void showNative(float x, float y, float width, float height,
                    const std::string& position) override;
    void hideNative() override;
    void showSplash() override;
    bool canShowHighInterstitialAdPrice(float price) override;
    bool canShowHighRewardAdPrice(float price) override;
    const VumoGames::ad::AdConfig* getConfig() const override { return config_.get(); }

private:
    void Log(const std::string& call);
    void Preload(KindState& kind, const VumoGames::ad::AdLoadListenerPtr& listener,
                 const std::string& codeID);
    bool ShowKind(KindState& kind, VumoGames::ad::AdShowListenerPtr listener,
                  const std::string& position, const std::string& codeID);

    std::string adID_;
    std::shared_ptr<NetworkState> state_;
    std::unique_ptr<VumoGames::ad::AdConfig> config_;
};

}  // namespace fakes
