/*
 * Falls back to the scene's main camera at Awake, keeping any camera already assigned.
 */
#include "framework/ui/UIRoot.h"

namespace vumo::uiframework {

void UIRoot::Awake() {
    if (!worldCamera) worldCamera = engine::Handle<engine::GameObject>(MainCamera());
}

engine::GameObject* UIRoot::MainCamera() {
    return engine::GameObject::Find("Main Camera");
}

}  // namespace vumo::uiframework
