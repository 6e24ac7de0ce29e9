/*
 * Builds the label's text in a local string and assigns it once at the end. The steps run in a
 * fixed order, lookup, tint, fill, upper-casing, so the filled-in value is upper-cased too.
 * Changing a field has no effect on the label until UpdateText runs again.
 */
#include "cashRedPacket/ui/RedPacketLocalizedText.h"

#include <algorithm>
#include <cctype>

#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

void RedPacketLocalizedText::Reflect(engine::FieldVisitor& v) {
    v.Field("textID", textID);
    v.Field("XXX", XXX);
    v.Field("capitalized", capitalized);
    v.Field("randomColor", randomColor);
    v.Field("colorRangeFrom", colorRangeFrom);
    v.Field("colorRangeTo", colorRangeTo);
}

void RedPacketLocalizedText::UpdateText() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Warning("RedPacketLocalizedText without a text control");
        return;
    }
    auto* table = Red1LanguageLocalizationManager::GetInstance();
    std::string text =
        table ? table->GetString(textID) : std::string(Red1LanguageLocalizationManager::kNotFound);
    // A new point is drawn on every call, so the tint can change each time the object is enabled.
    if (randomColor) {
        const float at = float(engine::Random::Value01());
        label->color = engine::Color::Lerp(colorRangeFrom, colorRangeTo, at);
    }
    // The search resumes after the inserted value, so a value that itself contains "XXX" cannot
    // loop forever. With "50", "XXX of XXX" becomes "50 of 50".
    if (!XXX.empty()) {
        for (size_t at = text.find("XXX"); at != std::string::npos;
             at = text.find("XXX", at + XXX.size()))
            text.replace(at, 3, XXX);
    }
    // Only Latin letters change case; UTF-8 sequences are left as they are.
    if (capitalized)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return c < 0x80 ? char(std::toupper(c)) : char(c); });
    label->text = std::move(text);
}

}  // namespace vumo::cashRedPacket
