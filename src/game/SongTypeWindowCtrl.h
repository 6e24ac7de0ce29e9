#pragma once
// Controls of the song-type window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/gameui/GameWindowCtrl.h"
#include "game/SongTypeItem.h"

class SongTypeWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> CloseBtn;
    engine::RefList<SongTypeItem> Items;  // in song-type order

    void Reflect(engine::FieldVisitor& v) override;
};
