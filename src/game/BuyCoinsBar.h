#pragma once
// The gold bar: the gold with thousands separators, following every change.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/CoinsSystem.h"

class BuyCoinsBar : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override { v.Field("text", text); }

private:
    void Show(int coins);
    engine::Handle<CoinsSystem> coins_;
    int subscription_ = 0;
};
