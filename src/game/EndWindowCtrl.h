/*
 * Gives EndWindow the button it fades in, the label it fills and the object it scrolls; it adds
 * only reflection.
 */
#pragma once
// Controls of the end letter.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindowCtrl.h"

class EndWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> ContinueBtn;
    engine::Ref<engine::Text> Article;  // rich-text label
    engine::Ref<engine::GameObject> Content;

    void Reflect(engine::FieldVisitor& v) override;
};
