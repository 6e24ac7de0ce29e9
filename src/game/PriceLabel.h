#pragma once
// A buy button's label that carries the price it charges: the format's "{0}" becomes the gold
// price of lives ("lives": a full refill) or of hints ("hint": one purchase).
#include <string>

#include "engine/core/Component.h"

class PriceLabel : public engine::Component {
public:
    std::string price;   // "lives" or "hint"
    std::string format;  // e.g. "{0}金币 补满体力"

    int Price() const;

    void OnEnable() override;
    void Reflect(engine::FieldVisitor& v) override;
};
