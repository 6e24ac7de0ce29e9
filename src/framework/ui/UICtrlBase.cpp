/*
 * Gives a window layout its canvas at Awake, runs the per-frame action, and exposes the window
 * settings to field visitors.
 */
#include "framework/ui/UICtrlBase.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace vumo::uiframework {

namespace {
constexpr std::array<const char*, 2> kAnimNames{"None", "Scale"};
}

void UICtrlBase::Awake() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
    ctrlCanvas = engine::Handle<engine::Canvas>(canvas);
    // Comes after the canvas handle is set, so overrides can already use ctrlCanvas.
    BindControls();
}

void UICtrlBase::Update() {
    if (updateAction) updateAction();
}

// The priority travels through a local int and is written back, so a visitor that only inspects
// fields leaves it unchanged.
void UICtrlBase::Reflect(engine::FieldVisitor& v) {
    // Priorities are sparse (0, 10, 15, 20, 40...), so layouts give them as numbers.
    int priority = int(WindowPriority);
    v.Field("WindowPriority", priority);
    WindowPriority = EWindowPriority(priority);
    v.Field("WindowOpenAnim", WindowOpenAnim, kAnimNames);
    v.Field("OpenAnimTime", OpenAnimTime);
    v.Field("WindowCloseAnim", WindowCloseAnim, kAnimNames);
    v.Field("CloseAnimTime", CloseAnimTime);
    v.Field("m_UseMask", m_UseMask);
    v.Field("m_MaskAlpha", m_MaskAlpha);
}

}  // namespace vumo::uiframework
