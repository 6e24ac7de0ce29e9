/*
 * Relays the events of one ad show from the adapter to whoever set the delegates. Each method
 * writes its log line first and then calls its delegate directly, so an event without a delegate
 * still leaves a trace in the log.
 */
#include "ads/AdShowListener.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {

void AdShowListener::onAdClicked(const std::string& codeID) {
    engine::Log::Info(engine::Str("onAdClicked: ", codeID));
    // Calling an empty std::function throws, so an unset delegate is skipped; the methods below
    // use the same test.
    if (onAdClickedListener) onAdClickedListener(codeID);
}

void AdShowListener::onAdShow(const std::string& codeID) {
    engine::Log::Info(engine::Str("onAdShow: ", codeID));
    if (onAdShowListener) onAdShowListener(codeID);
}

void AdShowListener::onDissmiss(const std::string& codeID) {
    engine::Log::Info(engine::Str("onDissmiss: ", codeID));
    if (onDissmissListener) onDissmissListener(codeID);
}

void AdShowListener::onComplete(const std::string& codeID) {
    engine::Log::Info(engine::Str("onComplete: ", codeID));
    if (onCompleteListener) onCompleteListener(codeID);
}

void AdShowListener::onError(const std::string& codeID, const std::string& message) {
    engine::Log::Info(engine::Str("onError: ", codeID, " ", message));
    if (onErrorListener) onErrorListener(codeID, message);
}

void AdShowListener::onClose(const std::string& codeID, double price) {
    engine::Log::Info(engine::Str("onClose: ", codeID, " price +++", price));
    // The price is passed on unchanged, and 0 is delivered like any other value.
    if (onCloseListener) onCloseListener(codeID, price);
}

}  // namespace VumoGames::ad
