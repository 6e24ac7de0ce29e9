/*
 * Stands in for an ad network: it records the calls made to it and plays back scripted load and
 * show results. Installing registers a factory per ad id, and adapters with the same id share one
 * state object, through which a test sets scripts and reads counters. Loads and shows pass through
 * After or Deliver, which run the listener at once, some frames later or by way of the main-thread
 * dispatcher. Held shows wait until the test calls Finish.
 */
#include "fakes/FakeAdAdapter.h"

#include <functional>
#include <thread>

#include "ads/AdAdapterFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/runtime/MainThreadDispatcher.h"

namespace fakes {
namespace {

using VumoGames::ad::AdAdapterFactory;
using VumoGames::ad::AdLoadListenerPtr;
using VumoGames::ad::AdShowListenerPtr;

// Shared by all adapters in the process. The call log is a single list across ad ids, so a test
// can check the order between networks.
struct Registry {
    std::map<std::string, std::shared_ptr<FakeAdAdapter::NetworkState>> networks;
    std::vector<std::string> calls;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// Runs `action` once `frames` frames and `seconds` seconds of engine time have passed; with
// neither it runs at once.
void After(int frames, float seconds, std::function<void()> action) {
    // Runs inside the caller, so a listener can be called before the preload or show has returned.
    if (frames <= 0 && seconds <= 0) return action();
    struct Pending {
        int frames;
        double due;
        std::function<void()> action;
    };
    // Shared because Tick is copied each time it is posted again; the copies have to count down
    // the same numbers.
    auto pending = std::make_shared<Pending>(
        Pending{frames, engine::Time::time() + seconds, std::move(action)});
    // Checked once per frame at the start of the frame, until both waits are over.
    struct Tick {
        std::shared_ptr<Pending> p;
        void operator()() const {
            // With frames = 2 the first tick leaves 1 and posts again, and the second reaches 0
            // and runs. The small slack absorbs rounding in the summed frame times.
            if (--p->frames <= 0 && engine::Time::time() + 1e-6 >= p->due) return p->action();
            engine::Engine::Get().Post(*this);
        }
    };
    engine::Engine::Get().Post(Tick{pending});
}

// Delivers a show result as scripted. The frame delay applies only when the result does not come
// from another thread.
void Deliver(const FakeAdAdapter::ShowScript& script, std::function<void()> action) {
    if (script.fromOtherThread) {
        // Reaches the dispatcher on the calling thread before the new thread uses it.
        MainThreadDispatcher::Instance();
        // Joined at once, so the action is already queued when this returns; it runs when the
        // dispatcher handles its queue.
        std::thread([action = std::move(action)] { MainThreadDispatcher::Enqueue(action); }).join();
        return;
    }
    After(script.afterFrames, 0, std::move(action));
}

// Plays the listener events of one ending in order. A reward is told apart by onComplete, which
// Completed sends between show and close and Skipped leaves out.
void End(FakeAdAdapter::Ending ending, const AdShowListenerPtr& listener, const std::string& codeID,
         double price) {
    using Ending = FakeAdAdapter::Ending;
    switch (ending) {
        case Ending::Completed:
            listener->onAdShow(codeID);
            listener->onComplete(codeID);
            listener->onClose(codeID, price);
            break;
        case Ending::Skipped:
            listener->onAdShow(codeID);
            listener->onClose(codeID, price);
            break;
        case Ending::Dismissed:
            listener->onDissmiss(codeID);
            break;
        case Ending::ErrorThenDismissed:
            listener->onError(codeID, "no fill");
            listener->onDissmiss(codeID);
            break;
        case Ending::Held:
            break;
    }
}

}  // namespace

void FakeAdAdapter::Install(const std::vector<std::string>& adIds) {
    for (const std::string& id : adIds) {
        // Installing an id again gives it fresh state; adapters made earlier keep the old one.
        GetRegistry().networks[id] = std::make_shared<NetworkState>();
        AdAdapterFactory::Register(AdAdapterFactory::ClassNameFor(id),
                                   [id] { return std::make_unique<FakeAdAdapter>(id); });
    }
}

void FakeAdAdapter::Uninstall() {
    // Also covers ids that entered the table through Network or the constructor without being
    // installed.
    for (auto& [id, state] : GetRegistry().networks)
        AdAdapterFactory::Register(AdAdapterFactory::ClassNameFor(id), nullptr);
    GetRegistry().networks.clear();
    GetRegistry().calls.clear();
}

FakeAdAdapter::NetworkState& FakeAdAdapter::Network(const std::string& adID) {
    auto& slot = GetRegistry().networks[adID];
    // Creates the state on first use, so a test can script a network before any adapter exists.
    if (!slot) slot = std::make_shared<NetworkState>();
    return *slot;
}

const std::vector<std::string>& FakeAdAdapter::Calls() {
    return GetRegistry().calls;
}
void FakeAdAdapter::ClearCalls() {
    GetRegistry().calls.clear();
}

// Ends a show that was scripted as Held; without one it does nothing.
void FakeAdAdapter::Finish(const std::string& adID, bool reward, Ending ending) {
    KindState& kind = reward ? Network(adID).reward : Network(adID).interstitial;
    // Taken out of the slot before the events run, so a listener that starts another held show
    // does not have it overwritten.
    AdShowListenerPtr listener = std::move(kind.held);
    if (listener) End(ending, listener, adID, kind.price);
}

// Sends one more onClose to the listener of the latest show, even if that show has already ended.
void FakeAdAdapter::LateClose(const std::string& adID, bool reward) {
    KindState& kind = reward ? Network(adID).reward : Network(adID).interstitial;
    if (kind.last) kind.last->onClose(adID, kind.price);
}

FakeAdAdapter::FakeAdAdapter(std::string adID)
    : adID_(std::move(adID)), state_(GetRegistry().networks[adID_]) {
    // The lookup above inserts an empty slot for an unknown id; it is filled here so that later
    // adapters find the same state.
    if (!state_) state_ = GetRegistry().networks[adID_] = std::make_shared<NetworkState>();
    ++state_->instances;
}

void FakeAdAdapter::Log(const std::string& call) {
    GetRegistry().calls.push_back(adID_ + ":" + call);
}

void FakeAdAdapter::init(const std::string&, const std::string&,
                         const VumoGames::ad::AdConfig& config) {
    Log("init");
    config_ = std::make_unique<VumoGames::ad::AdConfig>(config);
}

// Plays the scripted load result. A Pending load is counted but never answered.
void FakeAdAdapter::Preload(KindState& kind, const AdLoadListenerPtr& listener,
                            const std::string& codeID) {
    ++kind.preloads;
    if (kind.load.outcome == Load::Pending) return;
    // Keeps the state alive for the delayed action, since target points into it and both the
    // adapter and the registry may let go first.
    std::shared_ptr<NetworkState> keep = state_;
    KindState* target = &kind;
    // Copied now, so changing the script later does not alter a load already under way.
    Load outcome = kind.load.outcome;
    After(kind.load.afterFrames, kind.load.afterSeconds, [keep, target, outcome, listener, codeID] {
        if (outcome == Load::Succeed) {
            target->loaded = true;
            if (listener) listener->onSuccess(codeID);
        } else if (listener) {
            listener->onError(codeID, "load failed");
        }
    });
}

void FakeAdAdapter::preloadRewardVideoAd(bool, AdLoadListenerPtr listener, bool isIgnoreReady) {
    // The flag changes just the log entry; the load runs the same either way.
    Log(isIgnoreReady ? "preloadReward(ignoreReady)" : "preloadReward");
    Preload(state_->reward, listener, adID_);
}

void FakeAdAdapter::preloadInterstitialAd(int, int, bool, AdLoadListenerPtr listener,
                                          bool isIgnoreReady) {
    Log(isIgnoreReady ? "preloadInterstitial(ignoreReady)" : "preloadInterstitial");
    Preload(state_->interstitial, listener, adID_);
}

void FakeAdAdapter::hideBanner() {
    Log("hideBanner");
    state_->bannerShown = false;
    ++state_->bannerHides;
}

void FakeAdAdapter::showBannerAd(int, int, bool, AdShowListenerPtr) {
    Log("showBanner");
    state_->bannerShown = true;
    ++state_->bannerShows;
}

// Starts a show and returns true on every path, without checking that an ad was loaded; callers
// find that out through the canShow methods.
bool FakeAdAdapter::ShowKind(KindState& kind, AdShowListenerPtr listener,
                             const std::string& position, const std::string& codeID) {
    ++kind.shows;
    // A show uses up the ad, so another successful preload is needed before canShow is true again.
    kind.loaded = false;
    kind.last = listener;
    kind.lastPosition = position;
    // The show is still counted, but there is nobody to tell.
    if (!listener) return true;
    if (kind.show.ending == Ending::Held) {
        kind.held = listener;
        return true;
    }
    std::shared_ptr<NetworkState> keep = state_;
    Ending ending = kind.show.ending;
    // Ending and price are fixed at the time of the show, even if the events arrive frames later.
    double price = kind.price;
    Deliver(kind.show,
            [keep, ending, listener, codeID, price] { End(ending, listener, codeID, price); });
    return true;
}

bool FakeAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
    Log("showInterstitial:" + position);
    return ShowKind(state_->interstitial, std::move(listener), position, adID_);
}

bool FakeAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string& position) {
    Log("showReward:" + position);
    return ShowKind(state_->reward, std::move(listener), position, adID_);
}

bool FakeAdAdapter::canShowRewardAd() {
    // Queries are logged too, so they appear among the calls a test compares.
    Log("canShowReward");
    return state_->reward.loaded;
}

bool FakeAdAdapter::canShowInterstitialAd() {
    Log("canShowInterstitial");
    return state_->interstitial.loaded;
}

void FakeAdAdapter::showNative(float x, float y, float width, float height,
                               const std::string& position) {
    Log("showNative:" + position);
    state_->nativeShown = true;
    state_->nativeX = x;
    state_->nativeY = y;
    state_->nativeWidth = width;
    state_->nativeHeight = height;
    state_->nativePosition = position;
}

void FakeAdAdapter::hideNative() {
    Log("hideNative");
    // Clears the flag alone; the last rectangle and position stay readable.
    state_->nativeShown = false;
}

void FakeAdAdapter::showSplash() {
    Log("showSplash");
    ++state_->splashShows;
}

bool FakeAdAdapter::canShowHighInterstitialAdPrice(float price) {
    Log("canShowHighInterstitial");
    // The limit is inclusive: a loaded ad priced 2 passes for 2 and fails for 3.
    return state_->interstitial.loaded && state_->interstitial.price >= price;
}

bool FakeAdAdapter::canShowHighRewardAdPrice(float price) {
    Log("canShowHighReward");
    return state_->reward.loaded && state_->reward.price >= price;
}

}  // namespace fakes
