#pragma once
// Controls of the tips window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindowCtrl.h"

class TipsWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> CloseBtn;
    engine::RefList<engine::GameObject> TipsContents;  // found by their object names
    engine::Ref<engine::Text> Content, Title;
    engine::Ref<engine::Button> ReconnectionBtn, NextBtn;

    void Reflect(engine::FieldVisitor& v) override;
};
