#include "framework/gameui/GameWindowCtrl.h"

#include "engine/core/GameObject.h"

engine::CanvasGroup* GameWindowCtrl::Group() {
    if (auto* g = canvasGroup.Get()) return g;
    // Every window fades as a whole, so a layout without a group gets one here.
    if (auto* own = GetComponent<engine::CanvasGroup>()) return own;
    return gameObject().AddComponent<engine::CanvasGroup>();
}

engine::RectTransform& GameWindowCtrl::Content() const {
    if (engine::GameObject* go = WindowContent.Get()) return go->transform();
    return transform();
}

void GameWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("canvasGroup", canvasGroup);
    v.Field("WindowContent", WindowContent);
}
