#pragma once
// Flying gold coins: throws 5 to 9 coins, one every 0.1 s, from this object along a curved
// path to a target that pulses on each arrival; each arrival counts one coin of the level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class GoldMoveManager : public engine::Component {
public:
    static GoldMoveManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::GameObject> gold;                   // the coin template (inactive)
    engine::OptionalRef<engine::GameObject> endPos;         // the target
    std::vector<engine::Handle<engine::GameObject>> golds;  // the pool
    float wait = 0.1f;

    void Init(engine::GameObject* target);
    // Where the coins fly now.
    engine::GameObject* Target() const { return target_.Get(); }
    void GoldMove();
    static void RestData();
    // Coins in flight now.
    int Flying() const;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine Throw(int count);
    engine::GameObject* FreeCoin();
    void Fly(engine::GameObject& coin);
    void Arrive(engine::GameObject& coin);

    static inline engine::Handle<GoldMoveManager> instance_;
    engine::TweenRef scale_;
    engine::Handle<engine::GameObject> target_;
};
