#pragma once
// The song-type window: one item per song category; showing it hides the banner.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/gameui/UIWindowBase.h"
#include "game/SongTypeItem.h"

class SongTypeWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> CloseBtn;
    engine::RefList<SongTypeItem> Items;  // in song-type order

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    // The items' change action; choosing a type changes nothing yet.
    void OnTypeChanged(int /*type*/) {}

    void Reflect(engine::FieldVisitor& v) override;
};
