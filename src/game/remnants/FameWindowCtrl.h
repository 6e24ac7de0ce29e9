#pragma once
// Controls of the title-ladder window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "game/effects/FameItem.h"
#include "game/remnants/Upgrade.h"

class FameWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> content;  // the rows' parent
    engine::Ref<FameItem> itemTemplate;       // an inactive row, copied per title
    engine::Ref<engine::Text> current, next;
    engine::RefList<Upgrade> parts;  // the character: head, body, badge

    void Reflect(engine::FieldVisitor& v) override {
        UICtrlBase::Reflect(v);
        v.Field("closeBtn", closeBtn);
        v.Field("content", content);
        v.Field("itemTemplate", itemTemplate);
        v.Field("current", current);
        v.Field("next", next);
        v.Field("parts", parts);
    }
};
