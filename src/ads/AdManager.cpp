/*
 * Carries the game's ads from start to finish: an early splash from a saved or local source, one
 * composite adapter once the configuration arrives, timed preloading, and shows. Each show gets a
 * wrapping listener whose first close or dismiss informs the caller, refills the stock if
 * configured and clears the showing flag. Before the adapter exists, preloads do nothing,
 * availability checks answer false, a show ends as dismissed and a banner request is remembered
 * for later.
 */
#include "ads/AdManager.h"

#include <cmath>
#include <exception>

#include "ads/CompositeAdAdapter.h"
#include "ads/ReenterAd.h"
#include "ads/SplashApplicationStateListener.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/RewardAdCloseHandler.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIService.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/util/ExceptionText.h"

namespace VumoGames::ad {
namespace {

using VumoGames::Tracking::DataTrackingManager;
using VumoGames::Tracking::TrackParams;

using VumoGames::Utils::ExceptionText;

// Host actions and callers' delegates must not break the show's own steps.
template <class F>
void Guard(const char* what, F&& f) {
    // Catches everything and logs it under the given name, so the statements after a guarded call
    // still run.
    try {
        f();
    } catch (...) {
        engine::Log::Error(engine::Str(what, " error: ", ExceptionText()));
    }
}

// Each action has its own guard, so one that throws does not stop those after it.
void RunAll(const std::vector<std::function<void()>>& actions, const char* what) {
    for (const auto& action : actions)
        if (action) Guard(what, action);
}

// Only what is read back from the saved source: the splash fields for an early splash and the
// application id for analytics. Keys and placement lists stay out of the preferences.
struct SavedAdSource {
    // A reference lets the same Map serve both directions: SaveConfig wraps a copy to write it,
    // GetSavedConfig wraps the object being filled.
    AdConfig& c;
    void Map(engine::JsonMapper& m) {
        m("adID", c.adID);
        m("appID", c.appID);
        m("enableSplash", c.enableSplash);
        m("enableReenterAd", c.enableReenterAd);
        m("splashID", c.splashID);
        m("app_id", c.app_id);
        m("slot_id", c.slot_id);
        m("adsourceId", c.adsourceId);
    }
};

void IncrementPref(const char* key) {
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
}

engine::Vec2 ScreenSize() {
    if (auto* ui = engine::UIService::Find()) return ui->screenSize();
    return {720, 1280};
}

}  // namespace

void AdManager::InitAd(const std::vector<AdConfig>& adConfigs,
                       std::shared_ptr<const IGameConfig> config) {
    // The adapter pointer doubles as the mark of being initialised. A second configuration is
    // refused whole, and the first stays in force.
    if (adAdapterInstance) {
        engine::Log::Warning("AdManager: ads are already initialised");
        return;
    }
    // Has to be set before the adapter is stored: the availability checks test only the adapter
    // and then use gameConfig without a null test.
    if (!config) config = std::make_shared<VumoGames::Config::DefaultGameConfig>();
    gameConfig = std::move(config);
    auto composite = std::make_unique<CompositeAdAdapter>();
    composite->init(adConfigs);
    // Only the first source is remembered. It decides about the splash here, and its saved fields
    // let PreProcess act on the next start before any configuration has arrived.
    if (!adConfigs.empty()) {
        firstAdConfig = adConfigs.front();
        SaveConfig(*firstAdConfig);
    } else {
        engine::Log::Error("AdManager: the configuration names no ad source");
    }
    adAdapterInstance = std::move(composite);
    // A banner asked for earlier could only set this flag; now that the adapter is stored, the
    // request is carried out.
    if (needShowBanner) showBannerAd();
    if (firstAdConfig && firstAdConfig->enableSplash) {
        // PreProcess may already have handed the splash to its action, in which case the flag
        // prevents a second one.
        if (!isFirstShowSplash) showSplash();
        if (firstAdConfig->enableReenterAd)
            if (ReenterAd* reenter = ReenterAd::Instance())
                reenter->SetStateListener(MakeSplashStateListener());
    }
    // Started after the adapter is stored, since a preload without one returns at once and the
    // first tick would be lost.
    StartRoutine(InterstitialCadence(), "AdManager.InterstitialCadence");
    StartRoutine(RewardCadence(), "AdManager.RewardCadence");
}

void AdManager::InitAd(const std::vector<AdConfig>& adConfigs,
                       const VumoGames::Config::GameConfig& config) {
    // The manager keeps its own copy, so the caller's configuration need not outlive this call.
    InitAd(adConfigs, std::make_shared<VumoGames::Config::GameConfig>(config));
}

std::shared_ptr<engine::AndroidJavaProxy> AdManager::MakeSplashStateListener() {
    return std::make_shared<SplashApplicationStateListener>();
}

void AdManager::InstallConfigHook() {
    GameConfigManager::Hooks().initAd = [](const std::vector<AdConfig>& adConfigs,
                                           const VumoGames::Config::GameConfig& config) {
        // Looked up when the hook fires rather than captured at installation, so the hook holds no
        // pointer that could outlast the manager.
        if (AdManager* manager = Instance()) manager->InitAd(adConfigs, config);
    };
}

void AdManager::SaveConfig(const AdConfig& config) {
    // SavedAdSource needs a mutable reference because its Map can also read; the copy provides one
    // without touching the caller's const object.
    AdConfig copy = config;
    engine::PlayerPrefs::SetString(SAVE_CONFIG_NAME, engine::Json::Write(SavedAdSource{copy}));
}

std::optional<AdConfig> AdManager::GetSavedConfig() {
    if (!engine::PlayerPrefs::HasKey(SAVE_CONFIG_NAME)) return std::nullopt;
    std::string text = engine::PlayerPrefs::GetString(SAVE_CONFIG_NAME);
    AdConfig config;
    SavedAdSource saved{config};
    // Empty or unreadable text counts as no saved source, which lets PreProcess fall back to the
    // local configuration. After a good read, fields that SavedAdSource does not map keep their
    // defaults.
    if (text.empty() || !engine::Json::Read(text, saved)) {
        engine::Log::Error("解析本地广告配置出错 the saved source is no JSON object");
        return std::nullopt;
    }
    return config;
}

void AdManager::PreProcess() {
    // Once the adapter exists, firstAdConfig comes from the live configuration and must not be
    // replaced by the saved one.
    if (adAdapterInstance) return;
    std::optional<AdConfig> source = GetSavedConfig();
    if (!source) source = VumoGames::Config::GameConfigHelper::GetLocalAdConfig();
    if (!source) return;
    firstAdConfig = source;
    // The flag is set before the action runs, so InitAd shows no second splash even if the action
    // throws. With no action installed it stays false, and InitAd can still show the splash
    // itself.
    if (!isFirstShowSplash && source->enableSplash && preSplashAction) {
        isFirstShowSplash = true;
        Guard("preSplashAction", [&] {
            preSplashAction(source->splashID, source->app_id, source->slot_id, source->adsourceId);
        });
    }
}

// Actions accumulate and run in the order they were added; an empty one is dropped here.
void AdManager::SetRewardShowAction(std::function<void()> action) {
    if (action) rewardShowAction.push_back(std::move(action));
}
void AdManager::SetRewardCloseAction(std::function<void()> action) {
    if (action) rewardCloseAction.push_back(std::move(action));
}
void AdManager::SetInterstitialShowAction(std::function<void()> action) {
    if (action) interstitialShowAction.push_back(std::move(action));
}
void AdManager::SetInterstitialCloseAction(std::function<void()> action) {
    if (action) interstitialCloseAction.push_back(std::move(action));
}

void AdManager::doPreloadReward(bool ignoreReady) {
    if (!adAdapterInstance) return;
    if (ignoreReady) engine::Log::Info("doPreloadReward isIgnoreReady");
    auto listener = std::make_shared<AdLoadListener>();
    // The listener is new for each preload but the log is shared, because the repeats it has to
    // recognise come from different preloads.
    listener->resultLog = rewardLoadLog;
    adAdapterInstance->preloadRewardVideoAd(true, listener, ignoreReady);
}

void AdManager::doPreloadInterstitial(bool ignoreReady) {
    if (!adAdapterInstance) return;
    if (ignoreReady) engine::Log::Info("doPreloadInterstitial isIgnoreReady");
    auto listener = std::make_shared<AdLoadListener>();
    listener->resultLog = interstitialLoadLog;
    adAdapterInstance->preloadInterstitialAd(1080, 1920, true, listener, ignoreReady);
}

namespace {
// An interval of 30 turns "preload reward video!" into "preload reward video! (every 30 s)"; zero
// or less leaves the text bare, matching a cadence that stops after one preload.
std::string CadenceLine(const char* what, int interval) {
    return interval > 0 ? engine::Str(what, " (every ", interval, " s)") : std::string(what);
}
}  // namespace

// A loop rather than a routine nesting itself each interval: the same ticks without a chain of
// frames that grows for the whole run.
engine::Routine AdManager::InterstitialCadence() {
    for (;;) {
        int interval = gameConfig ? gameConfig->getAdLoadInterval() : 0;
        interstitialCadenceLog.Info(CadenceLine("preload Interstitial video!", interval));
        doPreloadInterstitial(false);
        // Read again after the preload, so the wait uses the current value. Zero, a negative value
        // or a missing configuration ends the routine, but only after it has preloaded once.
        interval = gameConfig ? gameConfig->getAdLoadInterval() : 0;
        if (interval <= 0) co_return;
        co_await engine::WaitSeconds{float(interval)};
    }
}

// Separate from the interstitial loop, so either kind can be restarted by itself; the interval
// setting is common to both.
engine::Routine AdManager::RewardCadence() {
    for (;;) {
        int interval = gameConfig ? gameConfig->getAdLoadInterval() : 0;
        rewardCadenceLog.Info(CadenceLine("preload reward video!", interval));
        doPreloadReward(false);
        interval = gameConfig ? gameConfig->getAdLoadInterval() : 0;
        if (interval <= 0) co_return;
        co_await engine::WaitSeconds{float(interval)};
    }
}

void AdManager::preloadAd(bool ignoreReady) {
    // Manual loading needs the configuration's consent, which the timed routines do not ask for.
    if (!adAdapterInstance || !gameConfig || !gameConfig->shouldOpenADManualLoad()) return;
    doPreloadReward(ignoreReady);
    doPreloadInterstitial(ignoreReady);
}

void AdManager::preloadInterstitialAd() {
    StartRoutine(InterstitialCadence(), "AdManager.InterstitialCadence");
}

void AdManager::preloadRewardAd() {
    StartRoutine(RewardCadence(), "AdManager.RewardCadence");
}

bool AdManager::ShowInterstitialWithKey(AdShowListenerPtr listener, const std::string& position) {
    return Show(Kind::Interstitial, std::move(listener), position);
}

bool AdManager::ShowRewardBasedVideoWithKey(AdShowListenerPtr listener,
                                            const std::string& position) {
    return Show(Kind::Reward, std::move(listener), position);
}

// The last step of both endings. It refills only the kind that was just shown, and clears only
// that kind's flag.
void AdManager::Finish(Kind kind) {
    if (gameConfig && gameConfig->shouldPreloadAdAfterClose()) {
        engine::Log::Info("preload after close!");
        if (kind == Kind::Interstitial)
            doPreloadInterstitial(false);
        else
            doPreloadReward(false);
    }
    (kind == Kind::Interstitial ? isShowInterstitial : isShowReward) = false;
}

// A fresh listener per show that forwards to the caller's: the caller's listener is never
// changed, so reusing it for the next show cannot stack wrappers. A show ends once, at its
// first close or dismiss; a late second ending is ignored.
AdShowListenerPtr AdManager::Wrap(Kind kind, AdShowListenerPtr caller) {
    auto wrapper = std::make_shared<AdShowListener>();
    // Shared between the close and dismiss lambdas, so whichever runs first blocks the other. A
    // bool captured by value would give each lambda its own copy.
    auto ended = std::make_shared<bool>(false);
    // An ad can end after the manager is gone. The handle then gives null: the caller's callbacks
    // still run and the manager's own steps are skipped.
    engine::Handle<AdManager> self(this);
    wrapper->onAdClickedListener = [caller](const std::string& id) {
        if (caller && caller->onAdClickedListener) caller->onAdClickedListener(id);
    };
    wrapper->onAdShowListener = [caller](const std::string& id) {
        if (caller && caller->onAdShowListener) caller->onAdShowListener(id);
    };
    wrapper->onCompleteListener = [caller](const std::string& id) {
        if (caller && caller->onCompleteListener) caller->onCompleteListener(id);
    };
    // An error is only passed on and does not end the show; the showing flag waits for a close or
    // a dismiss.
    wrapper->onErrorListener = [caller](const std::string& id, const std::string& message) {
        if (caller && caller->onErrorListener) caller->onErrorListener(id, message);
    };
    // The show is marked as ended before anything is called, so a callback that causes another
    // ending finds it already taken. The caller comes first, the registered close actions next and
    // Finish last; the guards make sure a throwing callback cannot leave the showing flag set.
    wrapper->onCloseListener = [kind, caller, ended, self](const std::string& id, double price) {
        if (*ended) {
            engine::Log::Info(engine::Str("ad already ended, close ignored: ", id));
            return;
        }
        *ended = true;
        if (caller && caller->onCloseListener)
            Guard("ad close", [&] { caller->onCloseListener(id, price); });
        AdManager* manager = self.Get();
        if (!manager) return;
        if (kind == Kind::Interstitial) {
            RunAll(manager->interstitialCloseAction, "interstitialCloseAction");
        } else {
            // RunAll already guards each action; this outer guard is for CloseHandler, whose
            // exception would otherwise skip Finish.
            Guard("rewardCloseAction", [&] {
                RunAll(manager->rewardCloseAction, "rewardCloseAction");
                VumoGames::Tracking::RewardAdCloseHandler::Instance().CloseHandler();
            });
        }
        manager->Finish(kind);
    };
    // The registered close actions and CloseHandler belong to a real close and do not run here. A
    // dismissed reward reaches only the caller's dismiss callback and Finish.
    wrapper->onDissmissListener = [kind, caller, ended, self](const std::string& id) {
        if (*ended) {
            engine::Log::Info(engine::Str("ad already ended, dismiss ignored: ", id));
            return;
        }
        *ended = true;
        if (caller && caller->onDissmissListener)
            Guard("ad dismiss", [&] { caller->onDissmissListener(id); });
        // Callers of an interstitial go on at its close; a dismissed one must not strand them.
        if (kind == Kind::Interstitial && caller && caller->onCloseListener)
            Guard("ad close", [&] { caller->onCloseListener(id, 0); });
        if (AdManager* manager = self.Get()) manager->Finish(kind);
    };
    return wrapper;
}

// Returns whether the adapter accepted the show, not how it ended; the ending is reported through
// the listener.
bool AdManager::Show(Kind kind, AdShowListenerPtr listener, const std::string& position) {
    const bool interstitial = kind == Kind::Interstitial;
    // Tops up both kinds, whichever one is about to be shown.
    if (gameConfig && gameConfig->shouldPreloadAdBeforeShow()) {
        doPreloadInterstitial(false);
        doPreloadReward(false);
    }
    // Used for the log line only; Finish asks the configuration again when the show ends.
    bool preloadAfterClose = gameConfig && gameConfig->shouldPreloadAdAfterClose();
    engine::Log::Info(engine::Str("shouldPreloadAfterClose:", preloadAfterClose));
    AdShowListenerPtr wrapper = Wrap(kind, std::move(listener));
    if (interstitial) {
        // Set before the adapter is called. If the ad ended during that call, setting the flag
        // afterwards would undo the clearing done by Finish and leave it stuck.
        isShowInterstitial = true;
        RunAll(interstitialShowAction, "interstitialShowAction");
        DataTrackingManager::trackEvent("Interstitial_RequestShow");
    } else {
        isShowReward = true;
        RunAll(rewardShowAction, "rewardShowAction");
        DataTrackingManager::trackEvent("RewardVideo_ReqeustShow");
    }
    bool taken = false;
    if (adAdapterInstance)
        taken = interstitial ? adAdapterInstance->showInterstitialAd(wrapper, position)
                             : adAdapterInstance->showRewardVideo(wrapper, position);
    // Counts requests: the number rises even when no source takes the show.
    IncrementPref(interstitial ? kInterstitialShowCount : kRewardShowCount);
    if (!taken) {
        engine::Log::Warning(engine::Str("no ad source took the show at ", position));
        // A refused show has no ad to end it, so it is ended here, with the position in place of
        // an ad id. This clears the flag and lets the caller go on; an interstitial's caller also
        // gets its close callback, with price 0.
        wrapper->onDissmiss(position);
    }
    return taken;
}

// Counts equal answers in a row, the current one included. With last true and count 2, another
// true gives 3; a false then gives 1 and becomes the new last.
bool AdManager::Streak(bool answer, bool& last, int& count) {
    count = answer == last ? count + 1 : 1;
    last = answer;
    return answer;
}

void AdManager::TrackCheck(const char* event, const char* key, bool answer, int count) {
    DataTrackingManager::trackEvent(
        event, TrackParams{{key, answer ? "True" : "False"}, {"numCount", std::to_string(count)}});
}

bool AdManager::canShowRewardAd(bool trackingEvent) {
    if (!adAdapterInstance) return false;
    bool answer =
        Streak(adAdapterInstance->canShowRewardAd(), isLastRewardCanShow, rewardShowCount);
    // The streak has already moved by now, so untracked checks are included in the count that the
    // next tracked one reports.
    if (!trackingEvent) return answer;
    // A preload started here is meant for later checks; the answer already taken is returned
    // unchanged.
    if (gameConfig->shouldPreLoadBeforeCheck() && !answer) doPreloadReward(false);
    TrackCheck("CanShowReward", "canShow", answer, rewardShowCount);
    return answer;
}

bool AdManager::canShowHighRewardAdPrice(float price, bool trackingEvent) {
    if (!adAdapterInstance) return false;
    // The price check keeps a streak of its own, so mixing it with plain reward checks resets
    // neither count.
    bool answer = Streak(adAdapterInstance->canShowHighRewardAdPrice(price),
                         isLastHighRewardCanShow, rewardHighShowCount);
    if (!trackingEvent) return answer;
    if (gameConfig->shouldPreLoadBeforeCheck() && !answer) doPreloadReward(false);
    TrackCheck("canShowHighReward", "canShowHighReward", answer, rewardHighShowCount);
    return answer;
}

bool AdManager::canShowHighInterstitialAdPrice(float price, bool trackingEvent) {
    if (!adAdapterInstance) return false;
    bool answer = Streak(adAdapterInstance->canShowHighInterstitialAdPrice(price),
                         isLastHighInterstitialCanShow, interstitialHighShowCount);
    if (!trackingEvent) return answer;
    // Refills the interstitial stock, unlike the two reward checks, and like them only on a
    // tracked check.
    if (gameConfig->shouldPreLoadBeforeCheck() && !answer) doPreloadInterstitial(false);
    TrackCheck("canShowHighInterstitial", "canShowHighInterstitial", answer,
               interstitialHighShowCount);
    return answer;
}

bool AdManager::canShowInterstitialAd() {
    if (!adAdapterInstance) return false;
    bool answer = Streak(adAdapterInstance->canShowInterstitialAd(), isLastInterstitialCanShow,
                         interstitialShowCount);
    // There is no silent variant: every check made with an adapter present is tracked.
    TrackCheck("CanShowInterstitial", "canShow", answer, interstitialShowCount);
    if (gameConfig->shouldPreLoadBeforeCheck() && !answer) doPreloadInterstitial(false);
    return answer;
}

void AdManager::showBannerAd() {
    // Kept even when there is no adapter yet; InitAd reads it to show the banner later.
    needShowBanner = true;
    isShowBanner = true;
    if (adAdapterInstance)
        adAdapterInstance->showBannerAd(0, 0, false, std::make_shared<AdShowListener>());
}

void AdManager::hideBanner() {
    // Also withdraws a request made before initialisation, so InitAd will not bring the banner up.
    needShowBanner = false;
    isShowBanner = false;
    if (adAdapterInstance) adAdapterInstance->hideBanner();
}

void AdManager::showSplash() {
    isFirstShowSplash = true;
    if (adAdapterInstance) adAdapterInstance->showSplash();
}

NativeSlot AdManager::ComputeNativeSlot(engine::Vec2 point, engine::Vec2 size, float scaleFactor,
                                        engine::Vec2 screen) {
    NativeSlot slot;
    // Only the point itself is tested, edges included: a slot whose point is on screen passes even
    // if its sides reach beyond it.
    slot.onScreen = !(point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y);
    slot.width = int(std::floor(size.x * scaleFactor));
    slot.height = int(std::floor(size.y * scaleFactor));
    // The point is taken as the slot's middle, and its y counts from the bottom while top counts
    // from the upper edge. On a 1280 high screen, y 200 and height 300 give 1280 - 200 - 150 =
    // 930. Halving is done on integers, so a height of 301 also takes off 150.
    slot.top = int(std::floor(screen.y - point.y - float(slot.height / 2)));
    slot.left = int(std::floor(screen.x - point.x - float(slot.width / 2)));
    return slot;
}

void AdManager::showNative(engine::RectTransform* rect, int bound, int style, std::string position,
                           engine::Canvas* canvas) {
    // Remembered before any check, with the canvas exactly as passed, so showLastNative repeats
    // the same request and searches again for a canvas that was not given.
    lastNativeRect = rect;
    lastNativeCanvas = canvas;
    _bound = bound;
    _style = style;
    _pos = position;
    isShowingNative = true;
    if (!rect) {
        engine::Log::Error("showNative: no slot rectangle");
        return;
    }
    // Without a canvas from the caller, the search starts at the rectangle's parent; if none is
    // found, a scale of 1 leaves the size as it is.
    if (!canvas)
        if (engine::GameObject* parent = rect->gameObject().parent())
            canvas = parent->GetComponentInParent<engine::Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.f;
    // Canvases are drawn in screen space: the rectangle's world position is its screen point.
    engine::Vec3 world = rect->position();
    engine::Vec2 point{world.x, world.y};
    engine::Vec2 screen = ScreenSize();
    NativeSlot slot = ComputeNativeSlot(point, rect->size(), scale, screen);
    // Only reported: the ad is still requested at the computed place.
    if (!slot.onScreen)
        engine::Log::Error(
            engine::Str("原生的播放位置可能有误！请及时修复", "(", point.x, ", ", point.y, ")"));
    engine::Log::Info(engine::Str(">>>>>top", slot.top, ">>>>>left", slot.left, ">>>>>width",
                                  slot.width, ">>>>>height", slot.height, "\n>>>>>screenPos(",
                                  point.x, ", ", point.y, ")"));
    if (adAdapterInstance)
        adAdapterInstance->showNative(float(slot.left + bound), float(slot.top + bound),
                                      float(slot.width - bound), float(slot.height - bound),
                                      position);
}

void AdManager::showLastNative() {
    // The handles give null for objects destroyed since. A lost rectangle ends in showNative's
    // error message, a lost canvas in a new search.
    showNative(lastNativeRect.Get(), _bound, _style, _pos, lastNativeCanvas.Get());
}

void AdManager::hideNative() {
    // The remembered slot is kept, so showLastNative can bring the ad back after this.
    if (adAdapterInstance) adAdapterInstance->hideNative();
    isShowingNative = false;
}

}  // namespace VumoGames::ad
