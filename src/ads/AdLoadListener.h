#pragma once
// The callbacks of one preload; the ad manager only logs load results.
#include <memory>
#include <string>

#include "ads/AdShowListener.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {

class AdLoadListener {
public:
    TTListenerParams1 onSuccessListener;
    TTListenerParams2 onErrorListener;
    // When set, results are logged through it: a result repeated by every preload is said once.
    std::shared_ptr<engine::ChangeLog> resultLog;

    void onSuccess(const std::string& codeID);
    void onError(const std::string& codeID, const std::string& message);

private:
    void Say(const std::string& codeID, const std::string& text);
};

using AdLoadListenerPtr = std::shared_ptr<AdLoadListener>;

}  // namespace VumoGames::ad
