/*
 * Lists the pets of a template and lets a tap select an owned one or buy a locked one. Ownership
 * and selection live in PlayerPrefs and are read again by each Refresh, so OnPet only writes the
 * prefs and then redraws the rows.
 */
#include "game/remnants/PetWindow.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/template/TemplateManager.h"
#include "framework/ui/Toast.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;
namespace prefs = engine::PlayerPrefs;

// A pet with init 1 is owned from the start; any other needs a 1 under its own key, which OnPet
// writes on purchase.
bool PetWindow::Owned(const PetData& pet) {
    return pet.init == 1 || prefs::GetInt(engine::Str(GameplayConstants::PetKey, pet.pet_id)) == 1;
}

// The stored choice counts only while that pet is listed and owned. Otherwise the first owned pet
// in list order is used, without storing it, and 0 when none is owned: with 3 stored but locked
// and 1 and 2 owned, the answer is 1.
int PetWindow::Selected(const std::vector<PetData>& pets) {
    const int stored = prefs::GetInt(kSelectedKey, 0);
    for (const PetData& pet : pets)
        if (pet.pet_id == stored && Owned(pet)) return stored;
    for (const PetData& pet : pets)
        if (Owned(pet)) return pet.pet_id;
    return 0;
}

void PetWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    PetWindowCtrl* c = ctrl();
    c->closeBtn->onClick.AddListener([] {
        if (auto* windows = vumo::uiframework::GameUIManager::Peek()) windows->CloseUI<PetWindow>();
    });
    TemplateManager* templates = TemplateManager::Instance();
    auto loaded = templates ? templates->LoadTemplate<PetDatas>("Pets") : std::nullopt;
    if (!loaded) engine::Log::Error("PetWindow: no pets (\"Data/Templates/Pets\")");
    // A failed load gives an empty list, so the window still opens, just without rows.
    pets_ = loaded ? std::move(loaded->Pets) : std::vector<PetData>{};
    engine::Handle<PetWindow> self(this);
    for (size_t i = 0; i < pets_.size(); ++i) {
        engine::GameObject* row =
            engine::Layout::Clone(c->itemTemplate->gameObject(), c->content.Get());
        PetItem* item = row ? row->GetComponent<PetItem>() : nullptr;
        if (!item) continue;
        row->SetName(engine::Str("Pet", i));
        row->SetActive(true);
        item->call = [self](int id) {
            if (PetWindow* window = self.Get()) window->OnPet(id);
        };
        items_.emplace_back(item);
    }
    Refresh();
}

void PetWindow::OnPet(int petId) {
    auto it = std::find_if(pets_.begin(), pets_.end(),
                           [petId](const PetData& p) { return p.pet_id == petId; });
    if (it == pets_.end()) return;
    // Tested before the price, so tapping a pet already bought selects it without charging again.
    if (Owned(*it)) {
        prefs::SetInt(kSelectedKey, petId);
    } else if (CoinsSystem* coins = CoinsSystem::Find();
               coins && CoinsSystem::Coins() >= it->cost_gold) {
        coins->SpendCoins(it->cost_gold);
        prefs::SetInt(engine::Str(GameplayConstants::PetKey, petId), 1);
        prefs::SetInt(kSelectedKey, petId);
    } else {
        vumo::uiframework::Toast("金币不足");
        // Nothing was written, so there is nothing to redraw.
        return;
    }
    Refresh();
}

void PetWindow::Refresh() {
    // Worked out once for the whole pass, so all rows are compared with the same id.
    const int selected = Selected(pets_);
    for (size_t i = 0; i < items_.size() && i < pets_.size(); ++i) {
        PetItem* item = items_[i].Get();
        if (!item) continue;
        const PetData& pet = pets_[i];
        item->Show(pet, pet.pet_id == selected ? PetItem::State::InUse
                        : Owned(pet)           ? PetItem::State::Owned
                                               : PetItem::State::Locked);
    }
    // Updated along with the rows, so a purchase shows the reduced balance at once.
    if (engine::Text* text = ctrl()->coins.Get())
        text->text = engine::Str("金币：", CoinsSystem::Coins());
}
