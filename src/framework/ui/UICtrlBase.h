#pragma once
// The controller on the root of every window layout: it holds the window's controls, its drawing
// priority, its open and close animations and its mask settings. A subclass declares each
// control once as a typed reference (engine::Ref<engine::Button> closeBtn;) and lists it in
// Reflect; the layout names the path and building binds it before Awake.
// Subscriptions handed to AutoRelease end with the layout.
#include <functional>

#include "engine/core/Handle.h"
#include "framework/ui/EWindowAnim.h"
#include "framework/ui/EWindowPriority.h"
#include "framework/ui/UIFEventAutoRelease.h"

namespace engine {
class Canvas;
}

namespace vumo::uiframework {

class UICtrlBase : public UIFEventAutoRelease {
public:
    engine::Handle<engine::Canvas> ctrlCanvas;
    EWindowPriority WindowPriority = EWindowPriority::UILayer0;
    EWindowAnim WindowOpenAnim = EWindowAnim::None;
    float OpenAnimTime = 0.25f;
    EWindowAnim WindowCloseAnim = EWindowAnim::None;
    float CloseAnimTime = 0.25f;
    bool m_UseMask = false;
    float m_MaskAlpha = 0.75f;

    // One action run every frame; a new one replaces the previous (empty clears it).
    void AddUpdateAction(std::function<void()> action) { updateAction = std::move(action); }

    // Takes the canvas of the layout's root (adding one when missing), then BindControls.
    void Awake() override;
    void Update() override;
    // Subclasses list their own fields after calling this.
    void Reflect(engine::FieldVisitor& v) override;

protected:
    // Runs at Awake, after the references are bound, for what a layout cannot name.
    virtual void BindControls() {}

    std::function<void()> updateAction;
};

}  // namespace vumo::uiframework
