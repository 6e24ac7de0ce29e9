#pragma once
// The callbacks of one preload; the ad manager only logs load results.
#include <memory>
#include <string>

#include "ads/AdShowListener.h"

namespace VumoGames::ad {

class AdLoadListener {
public:
    TTListenerParams1 onSuccessListener;
    TTListenerParams2 onErrorListener;

    void onSuccess(const std::string& codeID);
    void onError(const std::string& codeID, const std::string& message);
};

using AdLoadListenerPtr = std::shared_ptr<AdLoadListener>;

}  // namespace VumoGames::ad
