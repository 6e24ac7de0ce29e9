#pragma once
// The lives bar: the lives, the time to the next one ("mm:ss") or "已满"; its button opens the
// lives shop while lives are missing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/LivesSystem.h"

class BuyLivesBar : public engine::Component {
public:
    engine::Ref<engine::Text> livesText, timeText;
    engine::OptionalRef<engine::Button> button;  // this object's button when unset

    void Start() override;
    void OnDestroy() override;
    void OnButton();
    void Reflect(engine::FieldVisitor& v) override;

private:
    void OnUpdate(double secondsLeft, int lives);
    void OnFinish(int lives);
    engine::Handle<LivesSystem> lives_;
    LivesSystem::Subscription subscription_;
};
