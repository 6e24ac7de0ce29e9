#pragma once
// The callbacks of one ad show. The adapter calls the methods as the network reports events;
// each logs the event and runs the matching delegate when one is set.
#include <functional>
#include <memory>
#include <string>

namespace VumoGames::ad {

using TTListenerParams1 = std::function<void(const std::string& codeID)>;
using TTListenerParams2 =
    std::function<void(const std::string& codeID, const std::string& message)>;
// A close with the revenue value the network reported for that impression.
using TTListenerParams3 = std::function<void(const std::string& codeID, double price)>;

class AdShowListener {
public:
    TTListenerParams1 onAdClickedListener;
    TTListenerParams1 onAdShowListener;
    TTListenerParams1 onDissmissListener;
    TTListenerParams1 onCompleteListener;
    TTListenerParams2 onErrorListener;
    TTListenerParams3 onCloseListener;

    void onAdClicked(const std::string& codeID);
    void onAdShow(const std::string& codeID);
    void onDissmiss(const std::string& codeID);
    // A rewarded video was watched to the end.
    void onComplete(const std::string& codeID);
    void onError(const std::string& codeID, const std::string& message);
    void onClose(const std::string& codeID, double price);
};

using AdShowListenerPtr = std::shared_ptr<AdShowListener>;

}  // namespace VumoGames::ad
