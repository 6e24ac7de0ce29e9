/*
 * Puts a dimming mask under a window's panel. The first call loads the mask layout as a template
 * under a persistent holder; each call then clones it, tints the clone and connects its button to
 * the window. The window must already have its panel, or nothing happens.
 */
#include "framework/ui/MaskScreenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/WindowBase.h"

namespace vumo::uiframework {

MaskScreenManager& MaskScreenManager::GetInstance() {
    static MaskScreenManager instance;
    return instance;
}

void MaskScreenManager::Show(WindowBase* window, float alpha) {
    engine::GameObject* panel = window ? window->PanelRoot() : nullptr;
    if (!panel) return;
    if (!goAutoMask) {
        // Held under an inactive root, so the kept copy never wakes.
        engine::GameObject* holder = engine::GameObject::Create("UIAutoMaskHolder");
        holder->SetActive(false);
        engine::DontDestroyOnLoad(holder);
        engine::GameObject* mask = engine::Layout::Instantiate("UIAutoMask", holder);
        if (!mask) {
            engine::Log::Error("MaskScreenManager: the layout UIAutoMask is missing");
            // The handle is still empty at this point, so the next Show tries to load the layout
            // again.
            engine::Destroy(holder);
            return;
        }
        goAutoMask = engine::Handle<engine::GameObject>(mask);
    }
    engine::GameObject* copy = engine::Layout::Clone(*goAutoMask, panel);
    if (!copy) return;
    copy->SetName(kMaskName);
    copy->SetAsFirstSibling();
    if (auto* image = copy->GetComponent<engine::Image>())
        image->color = engine::Color::Black().WithAlpha(alpha);
    if (auto* button = copy->GetComponent<engine::Button>()) {
        // The listener holds a handle, not the raw pointer, so a tap that comes after the window
        // is gone does nothing.
        engine::Handle<WindowBase> target(window);
        button->onClick.AddListener([target] {
            if (WindowBase* w = target.Get()) w->OnClickMaskArea();
        });
    }
    copy->SetActive(true);
}

}  // namespace vumo::uiframework
