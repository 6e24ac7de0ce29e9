/*
 * Turns the platform back action into a click on the screen's own back button. The listener is
 * added in OnEnable and removed in OnDisable, so a disabled component does not react. OnBack
 * checks the button, then the blockers, then open windows, and invokes onClick only when all three
 * allow it.
 */
#include "game/BackButtonAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIService.h"
#include "framework/gameui/UIManager.h"

namespace {
// A song-game window is open: it has the player's attention and its own buttons.
bool WindowOpen() {
    // Only direct children of the manager's object count, judged by their own active flag.
    if (UIManager* windows = UIManager::Instance())
        for (const auto& child : windows->gameObject().children())
            if (child->activeSelf()) return true;
    return false;
}
}  // namespace

void BackButtonAction::Reflect(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("blockers", blockers);
}

void BackButtonAction::OnEnable() {
    engine::Handle<BackButtonAction> self(this);
    if (engine::UIService* ui = engine::UIService::Find())
        listener_ = ui->onBack.AddListener([self] {
            if (self) self->OnBack();
        });
}

void BackButtonAction::OnDisable() {
    if (engine::UIService* ui = engine::UIService::Find()) ui->onBack.RemoveListener(listener_);
    listener_ = 0;
}

bool BackButtonAction::OnBack() {
    engine::Button* back = button.Get();
    if (!back || !back->gameObject().activeInHierarchy() || !back->interactable) return false;
    for (size_t i = 0; i < blockers.size(); ++i)
        if (engine::GameObject* blocker = blockers[i]; blocker && blocker->activeInHierarchy())
            return false;
    if (WindowOpen()) return false;
    back->onClick.Invoke();
    return true;
}
