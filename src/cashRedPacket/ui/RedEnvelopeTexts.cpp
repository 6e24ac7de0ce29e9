/*
 * Looks each text up in the localization table at the moment of the call, so nothing is cached
 * here, and fills values in through engine::Format.
 */
#include "cashRedPacket/ui/RedEnvelopeTexts.h"

#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket::RedEnvelopeTexts {

std::string Get(std::string_view key) {
    Red1LanguageLocalizationManager* table = Red1LanguageLocalizationManager::GetInstance();
    return table ? table->GetString(key) : std::string(Red1LanguageLocalizationManager::kNotFound);
}

std::string Get(std::string_view key, std::string_view value) {
    // The not-found text has no "{0}", so the value is dropped then.
    return engine::Format(Get(key), value);
}

}  // namespace vumo::cashRedPacket::RedEnvelopeTexts
