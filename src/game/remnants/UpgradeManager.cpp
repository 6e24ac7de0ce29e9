/*
 * Fills the placeholder sprite lists of the character's parts, loads the title rows and answers
 * level lookups against them. AwakeValidly makes the lists; Init reloads the rows, publishes their
 * number and then initialises each registered Upgrade still alive, so those see the new rows. Both
 * lookups walk the rows from the front and rely on levelId rising.
 */
#include "game/remnants/UpgradeManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/template/TemplateManager.h"
#include "framework/template/TemplateService.h"
#include "game/GameplayConstants.h"
#include "game/remnants/Upgrade.h"

using GameBrisko::Game::Common::GameplayConstants;

namespace {
// Drawn parts until real art exists: one colour per grade, warming as the character grows.
// `shape` ends where the fill colour goes ("circle?fill=").
std::vector<std::string> Shapes(const char* shape, int count) {
    static const char* kColors[] = {"#9E9E9E", "#8BC34A", "#26A69A", "#42A5F5", "#5C6BC0",
                                    "#AB47BC", "#EC407A", "#FF7043", "#FFCA28"};
    std::vector<std::string> out;
    // The modulo starts the nine colours over when count is larger: a tenth shape would be grey
    // again.
    for (int i = 0; i < count; ++i)
        out.push_back(engine::Str("shape:", shape, kColors[size_t(i) % std::size(kColors)]));
    return out;
}
}  // namespace

void UpgradeManager::AwakeValidly() {
    sprites["character_head"] = Shapes("circle?size=96&fill=", 9);
    sprites["character_body"] = Shapes("polygon?n=6&size=110&fill=", 9);
    sprites["fame"] = Shapes("star?n=5&inner=50&size=96&fill=", 9);
}

void UpgradeManager::Init() {
    FameObjects.clear();
    TemplateManager* templates = TemplateManager::Instance();
    if (!templates || !templates->LoadData<FameObject>()) {
        engine::Log::Error("UpgradeManager: the title table \"Data/Fame\" did not load");
    } else {
        const int n = templates->GetDataCount<FameObject>();
        // Row ids start at 1 while FameObjects starts at 0, so with no row missing, id 1 lands at
        // index 0.
        for (int id = 1; id <= n; ++id)
            if (const FameObject* row = templates->GetData<FameObject>(id))
                FameObjects.push_back(*row);
    }
    // A failed or empty load leaves FamesNum at its earlier value.
    if (!FameObjects.empty()) GameplayConstants::FamesNum = int(FameObjects.size());
    // Iterates over a copy, so an Add or Remove made during an Init cannot invalidate the loop.
    auto live = upgrades_;
    for (auto& upgrade : live)
        if (Upgrade* u = upgrade.Get()) u->Init();
}

int UpgradeManager::FameIndex(int level) const {
    const int n = int(FameObjects.size());
    for (int i = 0; i < n; ++i) {
        // The last row has no successor to compare with, so it is taken as open-ended. With
        // levelIds 1, 5 and 10, level 7 gives index 1 and level 12 gives 2.
        if (i == n - 1) return i;
        if (FameObjects[size_t(i)].levelId <= level && level < FameObjects[size_t(i) + 1].levelId)
            return i;
    }
    return -1;
}

int UpgradeManager::GetDiffer(int level) const {
    if (level == 1) return 1;
    for (const FameObject& row : FameObjects) {
        // With levelIds 1, 5 and 10, level 7 stops at row 10 and gives 10 - 7 + 1 = 4.
        if (row.levelId > level) return row.levelId - level + 1;
        if (row.levelId == level) return 1;
    }
    return -1;
}

const std::vector<std::string>* UpgradeManager::SpritesOf(std::string_view part) const {
    auto it = sprites.find(part);
    return it == sprites.end() ? nullptr : &it->second;
}

void UpgradeManager::Add(Upgrade* upgrade) {
    // Handles of destroyed Upgrades are dropped here, so the list does not grow with dead entries.
    std::erase_if(upgrades_, [](const auto& h) { return !h; });
    upgrades_.emplace_back(upgrade);
}

void UpgradeManager::Remove(Upgrade* upgrade) {
    std::erase_if(upgrades_, [upgrade](const auto& h) { return !h || h.Get() == upgrade; });
}
