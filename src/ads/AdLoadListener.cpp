/*
 * Logs each load result and then passes it on to the matching callback, if one is set.
 */
#include "ads/AdLoadListener.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {

// Without a change log the text goes to the plain log each time, repeats included, and the id
// appears only within the text.
void AdLoadListener::Say(const std::string& codeID, const std::string& text) {
    if (resultLog)
        resultLog->Info(codeID, text);
    else
        engine::Log::Info(text);
}

void AdLoadListener::onSuccess(const std::string& codeID) {
    Say(codeID, engine::Str("ad load success: ", codeID));
    if (onSuccessListener) onSuccessListener(codeID);
}

void AdLoadListener::onError(const std::string& codeID, const std::string& message) {
    Say(codeID, engine::Str("ad load error: ", codeID, " ", message));
    if (onErrorListener) onErrorListener(codeID, message);
}

}  // namespace VumoGames::ad
