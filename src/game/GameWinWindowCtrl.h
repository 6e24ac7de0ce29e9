#pragma once
// Controls of the win window.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/gameui/GameWindowCtrl.h"

class GameWinWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> Next;
    engine::Ref<engine::GameObject> Content;             // the panel that drops in
    engine::OptionalRef<engine::Image> fan;              // filled after the drop
    engine::OptionalRef<engine::GameObject> overEffect;  // shown when the entry ends
    engine::AnimationCurve curve;                        // easing of the drop
    engine::OptionalRef<engine::GameObject> native;      // the native ad's area

    void Reflect(engine::FieldVisitor& v) override;
};
