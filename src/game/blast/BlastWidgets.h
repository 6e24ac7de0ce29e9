#pragma once
// Small pieces of the tap-to-blast screens: explosion effects, buttons wired to the game's
// actions, and the platform back action.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace blast {

// A short burst drawn from procedural sprites, removed when it has played.
class BlastBurst final : public engine::Component {
public:
    enum class Style { Ring, Sparks, Flash };
    Style style = Style::Ring;
    engine::Color color = engine::Color::White();
    float duration = 0.5f;
    float size = 120;

    void Awake() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    float t_ = 0;
};

// A button of the game's screens and what it does.
class BlastButton final : public engine::Component {
public:
    enum class Action {
        Play,
        CloseCard,
        Next,
        OpenShop,
        CloseWindow,
        BuyBooster,
        BuyEnergy,
        Leave,
    };
    Action action = Action::CloseWindow;
    engine::OptionalRef<engine::GameObject> target;  // the window to close, or the booster to buy
    int amount = 0;                                  // the energy price

    void Awake() override;
    void Run();
    void Reflect(engine::FieldVisitor& v) override;
};

// The platform back action: on the map it leaves the game's scene for the main scene; during a
// level it first asks (the level would be lost), and a second back while asking leaves.
class BlastBackAction final : public engine::Component {
public:
    engine::OptionalRef<engine::GameObject> confirm;  // the "leave the level?" panel

    static void Leave();
    void OnBack();
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    int listener_ = 0;
};

}  // namespace blast
