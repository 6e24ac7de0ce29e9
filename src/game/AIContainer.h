#pragma once
// One row of rival seats beside an answer button: rivals fly in from the side, then the row
// lays them out along its curves on the side `vertical` points to.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

class AIItem;

class AIContainer : public engine::Component {
public:
    std::vector<engine::Handle<AIItem>> AiItems;
    int Count = 2;     // capacity
    int vertical = 1;  // +1 or -1
    engine::AnimationCurve ScaleCurve, PosCurve;
    float MaxScale = 1;
    float Width = 50;
    engine::OptionalRef<engine::GameObject> startPos;  // not read
    // Pixels of one world unit of the fly-in start (the screen is 10 units high).
    float worldUnit = 128;

    bool Full() const { return int(AiItems.size()) >= Count; }
    // False when full; otherwise seats the rival and moves it to the row in 0.5 s (flying in
    // from the side first unless it is a change of answer).
    bool Receive(AIItem* item, bool isChange);
    void Remove(AIItem* item);
    void Refresh();
    float GetScale(float t) const { return ScaleCurve.Evaluate(t) * MaxScale; }
    float GetPosition(float t) const { return PosCurve.Evaluate(t) * Width; }
    void ReceiveHandler(AIItem*) {}

    void Reflect(engine::FieldVisitor& v) override;
};
