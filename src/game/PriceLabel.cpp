/*
 * Fills the label each time the object is enabled, so it shows the price constants as they stand
 * at that moment.
 */
#include "game/PriceLabel.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

void PriceLabel::Reflect(engine::FieldVisitor& v) {
    v.Field("price", price);
    v.Field("format", format);
}

int PriceLabel::Price() const {
    if (price == "lives") return GameplayConstants::livesRefillCost;
    if (price == "hint") return GameplayConstants::TipsPropsCost;
    // A negative result marks an unknown price name; OnEnable then logs a warning and leaves the
    // text unchanged.
    return -1;
}

void PriceLabel::OnEnable() {
    auto* text = GetComponent<engine::Text>();
    const int cost = Price();
    if (!text) return;
    if (cost < 0) {
        engine::Log::Warning(
            engine::Str("PriceLabel: unknown price '", price, "' on ", gameObject().Path()));
        return;
    }
    text->text = engine::Format(format, cost);
}
