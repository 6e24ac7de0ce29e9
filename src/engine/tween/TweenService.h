#pragma once
// Plays every independent tween once a frame, after components' Update and routines.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenService final : public Service {
public:
    TweenService();

    // The service of the running engine; null (and an error) when tweens were not installed.
    static TweenService* Current();

    TweenRef Add(std::shared_ptr<Tween> tween);
    // Kills the independent tweens of `target` (or every one); returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    // Independent tweens alive.
    int Count() const;

    void Update() override;
    void Shutdown() override;

private:
    template <class Pred>
    int KillWhere(Pred&& pred, bool complete);

    // Killed and newly nested tweens leave only here, after the pass, so callbacks may kill
    // or create tweens freely.
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// Adds the tween service to the engine (once).
void InstallTweens(Engine& engine);

}  // namespace engine
