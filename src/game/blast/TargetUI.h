#pragma once
// One target counter of the game interface: a picture and how many are still needed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace blast {

class TargetUI final : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> picture;
    int remainingItemNum = 0;

    void SetUp(int amount, const engine::GameObject* pictureFrom);
    void DecreaseItemNum();
    bool IsCompleted() const { return remainingItemNum <= 0; }
    void Show();
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace blast
