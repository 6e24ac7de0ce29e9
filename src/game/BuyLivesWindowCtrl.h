/*
 * Holds the references through which BuyLivesWindow wires its handlers and writes its labels; the
 * only behaviour added is listing them for reflection.
 */
#pragma once
// Controls of the lives shop.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindowCtrl.h"

class BuyLivesWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> closeButton, videoButton, goldButton;
    engine::Ref<engine::Text> livesText;  // "{0}/{1}"
    engine::Ref<engine::Text> addText;    // "+" and MaxLives

    void Reflect(engine::FieldVisitor& v) override;
};
