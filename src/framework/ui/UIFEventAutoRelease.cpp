/*
 * Gathers live connections and releases them together, on request or on destruction.
 */
#include "framework/ui/UIFEventAutoRelease.h"

namespace vumo::uiframework {

void UIFEventAutoRelease::AutoRelease(FEventConnection connection) {
    if (connection) releaseIDList.push_back(std::move(connection));
}

void UIFEventAutoRelease::RemoveAllListener() {
    std::vector<FEventConnection> connections;
    // The member list is emptied before the first Release, so the loop never walks a vector that
    // others can change.
    connections.swap(releaseIDList);
    for (auto& c : connections) c.Release();
}

void UIFEventAutoRelease::OnDestroy() {
    RemoveAllListener();
}

}  // namespace vumo::uiframework
