#include "framework/ui/UIFEventAutoRelease.h"

namespace vumo::uiframework {

// A component that never woke gets no OnDestroy; its handlers must not outlive it either.
UIFEventAutoRelease::~UIFEventAutoRelease() {
    RemoveAllListener();
}

void UIFEventAutoRelease::AutoRelease(std::unique_ptr<IRelease> handle) {
    if (handle) releaseIDList.push_back(std::move(handle));
}

void UIFEventAutoRelease::RemoveAllListener() {
    std::vector<std::unique_ptr<IRelease>> handles;
    handles.swap(releaseIDList);
    for (auto& h : handles) h->Release();
}

void UIFEventAutoRelease::OnDestroy() {
    RemoveAllListener();
}

}  // namespace vumo::uiframework
