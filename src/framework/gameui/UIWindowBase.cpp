/*
 * Resolves the group that fades and the part that scales, each falling back to this object when
 * its reference is unset, and sends Close to the manager under `type_`.
 */
#include "framework/gameui/UIWindowBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gameui/UIManager.h"

engine::CanvasGroup* UIWindowBase::Group() {
    if (auto* g = canvasGroup.Get()) return g;
    // Every window fades as a whole, so a layout without a group gets one here.
    if (auto* own = GetComponent<engine::CanvasGroup>()) return own;
    // Later calls find this group through GetComponent, so no second one is added.
    return gameObject().AddComponent<engine::CanvasGroup>();
}

engine::RectTransform& UIWindowBase::Content() const {
    if (engine::GameObject* go = WindowContent.Get()) return go->transform();
    return transform();
}

void UIWindowBase::Close() {
    if (UIManager* manager = UIManager::Instance()) manager->HideWindow(type_);
}

void UIWindowBase::Reflect(engine::FieldVisitor& v) {
    v.Field("canvasGroup", canvasGroup);
    v.Field("WindowContent", WindowContent);
}
