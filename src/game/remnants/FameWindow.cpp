/*
 * Fills the title list once, when the window has loaded. UpgradeManager is initialised first
 * because it supplies the rows, the held title and the distance to the next; without it only the
 * close button is set up.
 */
#include "game/remnants/FameWindow.h"

#include "engine/core/Format.h"
#include "engine/layout/Layout.h"
#include "game/Main.h"
#include "game/remnants/UpgradeManager.h"

void FameWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    FameWindowCtrl* c = ctrl();
    c->closeBtn->onClick.AddListener([] {
        if (auto* windows = vumo::uiframework::GameUIManager::Peek())
            windows->CloseUI<FameWindow>();
    });
    UpgradeManager* manager = UpgradeManager::Instance();
    if (!manager) return;
    manager->Init();
    Main* main = Main::instance();
    const int level = main ? main->reallevelId : 1;
    // The character catches up with the levels passed (the upgrade's confirmation).
    if (main) main->Upgrade();
    // Asked for level - 1, the last level passed. A result of -1 means no title is held: gradeId
    // becomes 0 and the current label is left alone.
    const int held = manager->FameIndex(level - 1);
    const int gradeId = held + 1;  // the id of the held title's row
    for (size_t i = 0; i < manager->FameObjects.size(); ++i) {
        engine::GameObject* row =
            engine::Layout::Clone(c->itemTemplate->gameObject(), c->content.Get());
        FameItem* item = row ? row->GetComponent<FameItem>() : nullptr;
        if (!item) continue;
        row->SetName(engine::Str("Fame", i + 1));
        // The template is inactive, so its copy has to be switched on.
        row->SetActive(true);
        item->GetInfo(gradeId, manager->FameObjects[i]);
        rows_.emplace_back(item);
    }
    if (held >= 0) c->current->text = manager->FameObjects[size_t(held)].fame;
    const int differ = manager->GetDiffer(level);
    c->next->text =
        differ > 0 ? engine::Str("再过", differ, "关升级") : std::string("已是最高称号");
}
