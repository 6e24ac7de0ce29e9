#pragma once
// Component that holds event subscriptions for its owner and ends them when it is destroyed;
// base of every window controller.
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/IRelease.h"

namespace vumo::uiframework {

class UIFEventAutoRelease : public engine::Component {
public:
    void AutoRelease(FEventConnection connection);
    // Ends every subscription in the order added and forgets them.
    void RemoveAllListener();

    void OnDestroy() override;

protected:
    std::vector<FEventConnection> releaseIDList;
};

}  // namespace vumo::uiframework
