/*
 * Keeps the life count in the preferences and drives the countdown to the next life. Init first
 * credits the lives earned while the game was closed, then Update runs the countdown on wall-clock
 * time and rewrites the due time at each tick, so the next start can resume from it. Changes to
 * the count go through StoreLives, and two listener lists hear of ticks and stops.
 */
#include "game/LivesSystem.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

namespace {

constexpr int64_t kEpochTicks = 621355968000000000;  // 1970-01-01 in ticks from 0001-01-01
constexpr uint64_t kLocalFlag = 0x8000000000000000ull;
// The top two bits hold the kind of date and the lower 62 the ticks.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

void StoreLives(int lives) {
    engine::PlayerPrefs::SetInt(LivesSystem::LivesKey, lives);
}

}  // namespace

int64_t LivesSystem::ToBinaryDate(int64_t ms) {
    // One millisecond is 10000 ticks, so ms 0 becomes kEpochTicks with the local flag set.
    return int64_t(uint64_t(ms * 10000 + kEpochTicks) | kLocalFlag);
}

int64_t LivesSystem::FromBinaryDate(int64_t binary) {
    // The values written by ToBinaryDate have kind 2 and convert straight back; kind 0 carries no
    // zone and needs the local-time conversion below.
    uint64_t kind = uint64_t(binary) >> 62;
    int64_t ms = (int64_t(uint64_t(binary) & kTicksMask) - kEpochTicks) / 10000;
    // Unflagged values count wall-clock ticks of the local zone.
    return kind == 0 ? engine::FromLocal(engine::ToUtc(ms)) : ms;
}

int LivesSystem::Lives() {
    return engine::PlayerPrefs::GetInt(LivesKey, GameplayConstants::MaxLives);
}

void LivesSystem::Init() {
    if (init) return;
    init = true;
    int lives = Lives();
    const int max = GameplayConstants::MaxLives;
    // At least 1, since the interval is a divisor further down.
    const int64_t interval = std::max(1, GameplayConstants::timeToNextLife);
    // Full lives need no catch-up, and without a readable due time there is nothing to count from.
    if (lives >= max || !engine::PlayerPrefs::HasKey(NextLifeTimeKey)) return;
    int64_t binary = 0;
    if (!engine::ParseInt(engine::PlayerPrefs::GetString(NextLifeTimeKey), binary)) return;
    int64_t due = FromBinaryDate(binary);
    int64_t now = engine::NowMillis();
    if (due > now) {
        StartCountdown((due - now) / 1000);
        return;
    }
    int64_t elapsed = (now - due) / 1000;
    // The extra 1 is the life that fell due at `due` itself. With an interval of 600 and a due
    // time 1500 seconds ago, 1500 / 600 + 1 gives 3 lives, and the remainder of 300 leaves 300
    // seconds to the next. The cap is applied in 64 bits, before narrowing to int.
    lives = int(std::min<int64_t>(lives + elapsed / interval + 1, max));
    StoreLives(lives);
    if (lives < max) StartCountdown(interval - elapsed % interval);
}

// A countdown already under way keeps its remaining time when the result stays below the cap.
bool LivesSystem::AddLife(int n) {
    int lives = Lives() + n;
    if (lives < GameplayConstants::MaxLives) {
        StoreLives(lives);
        if (!runningCountdown) StartCountdown(GameplayConstants::timeToNextLife);
        return true;
    }
    StoreLives(GameplayConstants::MaxLives);
    StopCountdown();
    return false;
}

void LivesSystem::RemoveLife() {
    int lives = std::max(0, Lives() - 1);
    StoreLives(lives);
    // Losing another life does not restart a running countdown, so the waiting time already served
    // is kept.
    if (lives < GameplayConstants::MaxLives && !runningCountdown)
        StartCountdown(GameplayConstants::timeToNextLife);
}

void LivesSystem::RefillLives() {
    StoreLives(GameplayConstants::MaxLives);
    StopCountdown();
}

LivesSystem::Subscription LivesSystem::Subscribe(UpdateList::Callback update,
                                                 FinishList::Callback finish) {
    // The first call uses the callbacks before they are moved into the lists; afterwards the
    // parameters could be empty.
    int lives = Lives();
    if (lives < GameplayConstants::MaxLives) {
        if (update) update(timeSpan, lives);
    } else if (finish) {
        finish(lives);
    }
    return {onCountdownUpdated.Add(std::move(update)), onCountdownFinished.Add(std::move(finish))};
}

void LivesSystem::Unsubscribe(const Subscription& subscription) {
    onCountdownUpdated.Remove(subscription.update);
    onCountdownFinished.Remove(subscription.finish);
}

// The needed count is stored per level and is 1 when no entry exists.
bool LivesSystem::GetCanLevelLives(int level) const {
    return Lives() >= engine::PlayerPrefs::GetInt(engine::Format(LevelLivesKey, level), 1);
}

void LivesSystem::Update() {
    if (!runningCountdown) return;
    int64_t now = engine::NowMillis();
    if (now - actTime <= 1000) return;
    // Subtracts the time really elapsed, not a fixed second: a tick after 1500 ms takes off 1.5,
    // so slow frames do not stretch the countdown.
    timeSpan -= double(now - actTime) / 1000.0;
    actTime = now;
    int64_t whole = int64_t(timeSpan);
    StoreDueTime(now, whole);
    int lives = Lives();
    onCountdownUpdated.ForEach([&](auto& f) { f(timeSpan, lives); });
    // Less than one whole second left already counts as finished: 0.4 truncates to 0.
    if (whole > 0) return;
    // The life is added before listeners hear of the stop, so they show the new count.
    runningCountdown = false;
    lives += GameplayConstants::Life;
    StoreLives(lives);
    onCountdownFinished.ForEach([&](auto& f) { f(lives); });
    if (lives < GameplayConstants::MaxLives) StartCountdown(GameplayConstants::timeToNextLife);
}

void LivesSystem::StartCountdown(int64_t seconds) {
    int64_t now = engine::NowMillis();
    StoreDueTime(now, seconds);
    oldDate = now;
    timeSpan = double(seconds);
    actTime = now;
    runningCountdown = true;
    int lives = Lives();
    onCountdownUpdated.ForEach([&](auto& f) { f(timeSpan, lives); });
}

// Callers store the new count first, because listeners are told whatever Lives() reads here. They
// are told even if no countdown was running.
void LivesSystem::StopCountdown() {
    runningCountdown = false;
    int lives = Lives();
    onCountdownFinished.ForEach([&](auto& f) { f(lives); });
}

void LivesSystem::StoreDueTime(int64_t now, int64_t secondsLeft) {
    engine::PlayerPrefs::SetString(NextLifeTimeKey,
                                   std::to_string(ToBinaryDate(now + secondsLeft * 1000)));
}

LivesSystem* LivesSystem::Find() {
    for (engine::GameObject* root : singleton_detail::LoadedRoots())
        if (auto* found = root->GetComponentInChildren<LivesSystem>()) return found;
    return nullptr;
}
