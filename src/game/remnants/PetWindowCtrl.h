#pragma once
// Controls of the pet window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "game/remnants/PetItem.h"

class PetWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> content;  // the rows' parent
    engine::Ref<PetItem> itemTemplate;        // an inactive row, copied per pet
    engine::Ref<engine::Text> coins;

    void Reflect(engine::FieldVisitor& v) override {
        UICtrlBase::Reflect(v);
        v.Field("closeBtn", closeBtn);
        v.Field("content", content);
        v.Field("itemTemplate", itemTemplate);
        v.Field("coins", coins);
    }
};
