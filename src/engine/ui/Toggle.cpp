/*
 * Ties each toggle's on state to its graphic and its group. SyncGroup compares the group field
 * with registered_ and moves the toggle between the groups' lists; an inactive or disabled toggle
 * wants no group. Set is the path for clicks and setters: it refuses to switch off the last one
 * when the group needs one, updates the state, lets the group switch the others off, then raises
 * the toggle's own event.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SyncGroup() {
    ToggleGroup* wanted = isActiveAndEnabled() ? group.Get<ToggleGroup>() : nullptr;
    ToggleGroup* current = registered_.Get();
    if (wanted == current) return;
    if (current) std::erase(current->toggles_, this);
    registered_ = wanted;
    if (wanted) {
        wanted->toggles_.push_back(this);
        // Joining while on switches off the toggles already on, without events.
        if (isOn) wanted->NotifyToggleOn(this, false);
    }
}

void Toggle::SetGroup(ToggleGroup* g) {
    group.path.clear();
    group.target = g ? &g->gameObject() : nullptr;
    SyncGroup();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    SyncGroup();
    ToggleGroup* g = registered_.Get();
    // The last toggle on in a group that needs one stays on.
    if (!on && isOn && g && !g->allowSwitchOff && g->isActiveAndEnabled()) {
        bool othersOn = std::any_of(g->toggles_.begin(), g->toggles_.end(),
                                    [this](Toggle* t) { return t != this && t->isOn; });
        if (!othersOn) return;
    }
    if (on == isOn) {
        ShowGraphic();
        return;
    }
    isOn = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic.Get<Graphic>()) g->CrossFadeAlpha(isOn ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SyncGroup();
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // The list holds raw pointers, so the toggle has to take itself out here.
    if (ToggleGroup* g = registered_.Get()) std::erase(g->toggles_, this);
    registered_.Reset();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    SyncGroup();
    ShowGraphic();  // isOn may have been written directly
}

void Toggle::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("isOn", isOn);
    v.Field("graphic", graphic);
    v.Field("group", group);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Lifts the rule in Set that would otherwise keep the last toggle on; the previous setting
    // returns afterwards.
    allowSwitchOff = true;
    // Runs by index, as an event handler may add or remove toggles during the loop, which would
    // invalidate iterators.
    for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_[0]->Set(true, true);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i];
        if (t == toggle || !t->isOn) continue;
        // Written directly, not through Set. With notify, the others' events come before the new
        // toggle's own, which Set raises after this returns.
        t->isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::Reflect(FieldVisitor& v) {
    v.Field("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
