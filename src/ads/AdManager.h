#pragma once
// The one facade through which the game shows ads. It owns the composite adapter over every
// configured ad source, keeps it preloaded on a fixed cadence, wraps interstitial and rewarded
// shows so the host hears about shows and closes, counts shows, reports readiness checks to
// analytics, places native ads over a UI rectangle and runs the banner and the splash.
//
//   auto listener = std::make_shared<AdShowListener>();
//   listener->onCloseListener = [](const std::string&, double price) { GrantReward(); };
//   AdManager::Instance()->ShowRewardBasedVideoWithKey(listener, "DoubleRewardGamePass");
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/IAdAdapter.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/config/GameConfig.h"
#include "framework/config/IGameConfig.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace VumoGames::ad {

using VumoGames::Config::IGameConfig;

// Where a native ad goes on screen, in pixels from the top left.
struct NativeSlot {
    int left = 0, top = 0, width = 0, height = 0;
    bool onScreen = true;
};

class AdManager : public SingletonBehaviour<AdManager> {
public:
    static constexpr const char* SAVE_CONFIG_NAME = "ADManagerConfig";
    static constexpr const char* kInterstitialShowCount = "InterstitialShowCount";
    static constexpr const char* kRewardShowCount = "RewardShowCount";
    using PreSplashAction =
        std::function<void(const std::string& splashID, const std::string& appId,
                           const std::string& slotId, const std::string& adsourceId)>;

    // Once, when the configuration has loaded; later calls are ignored.
    void InitAd(const std::vector<AdConfig>& adConfigs,
                std::shared_ptr<const IGameConfig> gameConfig);
    void InitAd(const std::vector<AdConfig>& adConfigs,
                const VumoGames::Config::GameConfig& config);
    // Hands InitAd to the configuration loader.
    static void InstallConfigHook();
    // The foreground listener that re-shows the splash (a SplashApplicationStateListener), for
    // the re-entry component to hand to the Android side.
    static std::shared_ptr<engine::AndroidJavaProxy> MakeSplashStateListener();
    // A splash before the configuration has arrived, from the saved or built-in first source.
    void PreProcess();

    void SetPreSplashAction(PreSplashAction action) { preSplashAction = std::move(action); }
    void SetRewardShowAction(std::function<void()> action);
    void SetRewardCloseAction(std::function<void()> action);
    void SetInterstitialShowAction(std::function<void()> action);
    void SetInterstitialCloseAction(std::function<void()> action);
    // The saved first source (only the fields read back later); none when absent or unreadable.
    static std::optional<AdConfig> GetSavedConfig();

    // Preloading.
    void preloadAd(bool ignoreReady);
    void preloadADIngoreReady() { preloadAd(true); }
    void preloadInterstitialAd();
    void preloadRewardAd();

    // Shows. The listener may be null; it is wrapped, never changed. True when a source took
    // the show; otherwise the show flag is cleared at once and the listener hears a dismiss
    // (an interstitial's caller also hears its close, so a level end never waits for an ad).
    bool ShowInterstitialWithKey(AdShowListenerPtr listener, const std::string& position);
    bool ShowRewardBasedVideoWithKey(AdShowListenerPtr listener, const std::string& position);

    // Readiness checks: false before InitAd.
    bool canShowRewardAd(bool trackingEvent);
    bool isRewardReady() { return canShowRewardAd(false); }
    bool canShowInterstitialAd();
    bool canShowHighRewardAdPrice(float price, bool trackingEvent);
    bool canShowHighInterstitialAdPrice(float price, bool trackingEvent);

    void showBannerAd();
    void hideBanner();
    void showSplash();

    void showNative(engine::RectTransform* rect, int bound, int style, std::string position,
                    engine::Canvas* canvas = nullptr);
    void showLastNative();
    void hideNative();
    // The placement arithmetic: the screen point of the slot's centre (y up), its size in
    // canvas units, the canvas scale factor and the screen size.
    static NativeSlot ComputeNativeSlot(engine::Vec2 screenPoint, engine::Vec2 size,
                                        float scaleFactor, engine::Vec2 screenSize);

    bool NeedShowBanner() const { return needShowBanner; }
    IAdAdapter* adapter() const { return adAdapterInstance.get(); }
    const std::optional<AdConfig>& FirstAdConfig() const { return firstAdConfig; }

    bool needShowBanner = false;
    bool isShowBanner = false;
    bool isShowReward = false;
    bool isShowInterstitial = false;
    bool isFirstShowSplash = false;
    bool isShowingNative = false;
    // Readiness streaks: the last answer and how many checks in a row gave it.
    bool isLastRewardCanShow = false;
    int rewardShowCount = 0;
    bool isLastHighRewardCanShow = false;
    int rewardHighShowCount = 0;
    bool isLastInterstitialCanShow = false;
    int interstitialShowCount = 0;
    bool isLastHighInterstitialCanShow = false;
    int interstitialHighShowCount = 0;

private:
    enum class Kind { Interstitial, Reward };
    using Actions = std::vector<std::function<void()>>;

    static void SaveConfig(const AdConfig& config);
    void doPreloadReward(bool ignoreReady);
    void doPreloadInterstitial(bool ignoreReady);
    engine::Routine InterstitialCadence();
    engine::Routine RewardCadence();
    bool Show(Kind kind, AdShowListenerPtr listener, const std::string& position);
    AdShowListenerPtr Wrap(Kind kind, AdShowListenerPtr caller);
    void Finish(Kind kind);
    bool Streak(bool answer, bool& last, int& count);
    void TrackCheck(const char* event, const char* key, bool answer, int count);

    std::unique_ptr<IAdAdapter> adAdapterInstance;
    std::shared_ptr<const IGameConfig> gameConfig;
    std::optional<AdConfig> firstAdConfig;
    PreSplashAction preSplashAction;
    Actions rewardShowAction, rewardCloseAction, interstitialShowAction, interstitialCloseAction;

    // The cadences preload every few seconds for the whole run: their lines, and the load
    // results, are said once and again when they change.
    engine::ChangeLog interstitialCadenceLog, rewardCadenceLog;
    std::shared_ptr<engine::ChangeLog> interstitialLoadLog = std::make_shared<engine::ChangeLog>();
    std::shared_ptr<engine::ChangeLog> rewardLoadLog = std::make_shared<engine::ChangeLog>();

    engine::Handle<engine::RectTransform> lastNativeRect;
    engine::Handle<engine::Canvas> lastNativeCanvas;
    int _bound = 0;
    int _style = 0;
    std::string _pos;
};

}  // namespace VumoGames::ad
