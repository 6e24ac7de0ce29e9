#pragma once
// The small control helpers every window uses. Each takes whatever a component holds for a
// control: a typed layout reference (engine::Ref / engine::OptionalRef), an engine::Handle or a
// raw pointer, to the control's component or to its object. A target that is unset or gone is
// skipped, so optional controls need no checks at the call site:
//
//   SetText(title, "提现");        // Ref<Text>, Handle<Text>, Text*, or an object with a Text
//   SetActive(badge, false);       // any component (its object) or an object
//   OnClick(closeBtn, [this] { Close(); });
//   SetInteractable(okBtn, false);
//
// Toasts go through vumo::uiframework::Toast (Toast.h), included here for convenience.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Toast.h"

namespace vumo::uiframework {

namespace ui_detail {

template <class T>
T* Target(T* p) {
    return p;
}
template <class T>
T* Target(const engine::Handle<T>& h) {
    return h.Get();
}
template <class T, bool R>
T* Target(const engine::Ref<T, R>& r) {
    return r.Get();
}

// The component of type C that `p` stands for: itself, or the one on its object.
template <class C, class T>
C* As(T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<C, T>) {
        return p;
    } else if constexpr (std::is_same_v<T, engine::GameObject>) {
        return p->template GetComponent<C>();
    } else {
        return p->gameObject().template GetComponent<C>();
    }
}

template <class T>
engine::GameObject* ObjectOf(T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return p;
    } else {
        return &p->gameObject();
    }
}

}  // namespace ui_detail

template <class R>
void SetText(const R& target, std::string text) {
    if (auto* t = ui_detail::As<engine::Text>(ui_detail::Target(target))) t->text = std::move(text);
}

template <class R>
void SetActive(const R& target, bool active) {
    if (engine::GameObject* go = ui_detail::ObjectOf(ui_detail::Target(target)))
        go->SetActive(active);
}

template <class R>
void SetInteractable(const R& target, bool interactable) {
    if (auto* b = ui_detail::As<engine::Selectable>(ui_detail::Target(target)))
        b->interactable = interactable;
}

// Adds `action` to the button's clicks; nothing when there is no button.
template <class R>
void OnClick(const R& target, std::function<void()> action) {
    if (auto* b = ui_detail::As<engine::Button>(ui_detail::Target(target)))
        b->onClick.AddListener(std::move(action));
}

// A click that calls `method` on `owner` while the owner lives.
template <class R, class Owner, class Method>
requires std::is_member_function_pointer_v<Method>
void OnClick(const R& target, Owner* owner, Method method) {
    engine::Handle<Owner> self(owner);
    OnClick(target, [self, method] {
        if (Owner* o = self.Get()) std::invoke(method, o);
    });
}

}  // namespace vumo::uiframework
