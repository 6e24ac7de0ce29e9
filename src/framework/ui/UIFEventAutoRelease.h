#pragma once
// Component that releases the event subscriptions handed to it when it is destroyed; base of
// every window controller.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/IRelease.h"

namespace vumo::uiframework {

class UIFEventAutoRelease : public engine::Component {
public:
    ~UIFEventAutoRelease() override;

    void AutoRelease(std::unique_ptr<IRelease> handle);
    // Releases every handle in the order added and forgets them.
    void RemoveAllListener();

    void OnDestroy() override;

protected:
    std::vector<std::unique_ptr<IRelease>> releaseIDList;
};

}  // namespace vumo::uiframework
