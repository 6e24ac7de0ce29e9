#pragma once
// The controller base of the game windows: besides the window's controls it names the group
// that fades and the part that scales when UIManager shows and hides the window.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UICtrlBase.h"

class GameWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::OptionalRef<engine::CanvasGroup> canvasGroup;   // this object's when unset
    engine::OptionalRef<engine::GameObject> WindowContent;  // this object when unset

    engine::CanvasGroup* Group();
    engine::RectTransform& Content() const;

    void Reflect(engine::FieldVisitor& v) override;
};
