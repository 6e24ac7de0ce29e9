#pragma once
// The pets: each shows whether it is locked, owned or in use. A tap on a locked pet buys it
// with gold when there is enough; a tap on an owned one puts it in use.
#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/Window.h"
#include "game/remnants/PetWindowCtrl.h"
#include "game/remnants/PuzzleRecords.h"

class PetWindow : public vumo::uiframework::Window<PetWindow, PetWindowCtrl> {
public:
    static constexpr const char* kSelectedKey = "Pet_Selected";

    static bool Owned(const PetData& pet);
    static int Selected(const std::vector<PetData>& pets);
    void OnPet(int petId);

    void OnLoadSuccess() override;

    const std::vector<PetData>& pets() const { return pets_; }

private:
    void Refresh();

    std::vector<PetData> pets_;
    std::vector<engine::Handle<PetItem>> items_;
};
