#pragma once
// The title ladder: the growing character, the title the player holds, the levels to the next
// one, and every title coloured as passed, held, locked or (at the top) all earned. Opening it
// grows the character to the player's title.
#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/Window.h"
#include "game/remnants/FameWindowCtrl.h"

class FameWindow : public vumo::uiframework::Window<FameWindow, FameWindowCtrl> {
public:
    void OnLoadSuccess() override;

    const std::vector<engine::Handle<FameItem>>& rows() const { return rows_; }

private:
    std::vector<engine::Handle<FameItem>> rows_;
};
