#pragma once
// Base of every game window: the component on the root of its layout. UIManager creates the
// window once and then only shows and hides it, fading `canvasGroup` and scaling `WindowContent`.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gameui/UIEventData.h"
#include "framework/gameui/WindowType.h"

class UIWindowBase : public engine::Component {
public:
    engine::OptionalRef<engine::CanvasGroup> canvasGroup;   // this object's when unset
    engine::OptionalRef<engine::GameObject> WindowContent;  // the part that scales; this object
                                                            // when unset

    // Once, right after the layout was built.
    virtual void OnInit() {}
    // Each show, without or with a record.
    virtual void OnShow() {}
    virtual void OnShow(const std::shared_ptr<UIEventData>& /*data*/) {}
    virtual void OnHide() {}

    engine::CanvasGroup* Group();
    engine::RectTransform& Content() const;
    WindowType windowType() const { return type_; }
    // Hides this window through the window manager.
    void Close();

    void Reflect(engine::FieldVisitor& v) override;

private:
    friend class UIManager;
    WindowType type_ = WindowType::WheelWindow;
};
