/*
 * Start hooks the click once; the manager is looked up at click time, so it may appear after this
 * button.
 */
#include "framework/gameui/SelectBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gameui/UIManager.h"

void SelectBtn::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.AddListener([] {
        if (UIManager* m = UIManager::Instance()) m->ShowWindow(WindowType::SongTypeWindow);
    });
}
