#pragma once
// The engine's own controls on one screen, shown until the game provides its first scene.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace songquiz {

class EngineDemo : public engine::Component {
public:
    engine::ObjectRef counterLabel;
    engine::ObjectRef tapButton;
    engine::ObjectRef badge;

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    int taps_ = 0;
    engine::TweenRef pulse_;
};

}  // namespace songquiz
