#include "ads/AdLoadListener.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {

void AdLoadListener::onSuccess(const std::string& codeID) {
    engine::Log::Info(engine::Str("ad load success: ", codeID));
    if (onSuccessListener) onSuccessListener(codeID);
}

void AdLoadListener::onError(const std::string& codeID, const std::string& message) {
    engine::Log::Info(engine::Str("ad load error: ", codeID, " ", message));
    if (onErrorListener) onErrorListener(codeID, message);
}

}  // namespace VumoGames::ad
