#pragma once
// The player's lives: stored under "num_lives", refilled one step every timeToNextLife seconds
// of wall-clock time (also while the game was closed: "next_life_time" holds the due time), and
// capped at MaxLives by purchases and pick-ups.
#include <cstdint>

#include "engine/core/Component.h"
#include "framework/config/CallbackList.h"

class LivesSystem : public engine::Component {
public:
    static constexpr const char* LivesKey = "num_lives";
    static constexpr const char* NextLifeTimeKey = "next_life_time";
    static constexpr const char* LevelLivesKey = "num_level_{0}";

    // (seconds left to the next life, lives) and (lives).
    using UpdateList = VumoGames::Config::CallbackList<double, int>;
    using FinishList = VumoGames::Config::CallbackList<int>;

    int64_t oldDate = 0;  // ms since the epoch
    double timeSpan = 0;  // seconds left to the next life
    bool runningCountdown = false;
    bool init = false;
    int64_t actTime = 0;  // ms of the last tick
    UpdateList onCountdownUpdated;
    FinishList onCountdownFinished;

    // The start-up catch-up; a second call does nothing.
    void Init();
    // False (lives at the cap, countdown stopped) when the result reaches MaxLives.
    bool AddLife(int n);
    void RemoveLife();
    void RefillLives();
    // Adds both and calls one of them at once with the current state; the ids remove them.
    struct Subscription {
        int update = 0;
        int finish = 0;
    };
    Subscription Subscribe(UpdateList::Callback update, FinishList::Callback finish);
    void Unsubscribe(const Subscription& subscription);
    bool GetCanLevelLives(int level) const;

    static int Lives();
    // The one held by the main component (the first in the loaded scenes), or null.
    static LivesSystem* Find();
    bool IsCountingDown() const { return runningCountdown; }

    void Update() override;

    // The platform's 64-bit binary date-time form of a local time (ticks of 100 ns since
    // 0001-01-01 in UTC, flagged local) and back; "next_life_time" holds its decimal text.
    static int64_t ToBinaryDate(int64_t ms);
    static int64_t FromBinaryDate(int64_t binary);

private:
    void StartCountdown(int64_t seconds);
    void StopCountdown();
    void StoreDueTime(int64_t now, int64_t secondsLeft);
};
