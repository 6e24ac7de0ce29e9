#pragma once
// The component on the "UIRoot" layout: holds the camera of the UI root's canvas, the scene's
// main camera (the object named "Main Camera") unless one was given.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace vumo::uiframework {

class UIRoot : public engine::Component {
public:
    engine::Handle<engine::GameObject> worldCamera;

    void Awake() override;
    static engine::GameObject* MainCamera();
};

}  // namespace vumo::uiframework
