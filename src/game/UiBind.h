/*
 * Looks up a component or object through its reference and acts on it if it is there, so callers
 * need no null checks of their own. The banner and tracking calls go through hooks that may be
 * unset, and then do nothing. No state is kept here.
 */
#pragma once
// Small helpers the song-mode windows share: binding buttons and filling labels through layout
// references, and the toast and banner calls of the game-wide hooks.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Toast.h"
#include "game/GameplayConstants.h"

struct UiBind {
    // Adds a listener beside those already there, so binding the same button twice runs both
    // actions.
    static void Click(const engine::ObjectRef& ref, std::function<void()> action) {
        if (auto* b = ref.Get<engine::Button>()) b->onClick.AddListener(std::move(action));
    }
    static void SetText(const engine::ObjectRef& ref, std::string text) {
        if (auto* t = ref.Get<engine::Text>()) t->text = std::move(text);
    }
    static void SetActive(const engine::ObjectRef& ref, bool active) {
        if (engine::GameObject* go = ref.Get()) go->SetActive(active);
    }
    static void SetInteractable(const engine::ObjectRef& ref, bool interactable) {
        if (auto* b = ref.Get<engine::Button>()) b->interactable = interactable;
    }
    static void Toast(const std::string& text) { vumo::uiframework::Toast(text); }
    static void Banner(bool show) {
        // Bound by reference, so the hook is not copied to test it.
        if (auto& hook = GameBrisko::Game::Common::GameplayConstants::Hooks().showBanner)
            hook(show);
    }
    static void Track(const std::string& name, const std::map<std::string, std::string>& params) {
        if (auto& hook = GameBrisko::Game::Common::GameplayConstants::Hooks().trackEvent)
            hook(name, params);
    }
};
