#pragma once
// Controls of the fail window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindowCtrl.h"

class GameFailWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> btlBtn;     // main button
    engine::Ref<engine::Text> nextBtnText;  // its label
    engine::Ref<engine::Button> nextBtn;    // the skip link
    engine::Ref<engine::Text> next;         // the skip link's text
    engine::OptionalRef<engine::GameObject> nextLine;
    engine::OptionalRef<engine::Text> text_nextCash;
    engine::OptionalRef<engine::GameObject> native;

    void Reflect(engine::FieldVisitor& v) override;
};
