#pragma once
// The song-type window: one item per song category; showing it hides the banner.
#include <vector>

#include "framework/UIWindowBase.h"

class SongTypeWindow : public UIWindowBase {
public:
    engine::ObjectRef CloseBtn;
    std::vector<engine::ObjectRef> Items;  // SongTypeItem, in song-type order

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    // The items' change action; choosing a type changes nothing yet.
    void OnTypeChanged(int /*type*/) {}

    void Reflect(engine::FieldVisitor& v) override;
};
