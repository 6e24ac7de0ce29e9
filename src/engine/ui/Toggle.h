#pragma once
// An on/off control: a click flips isOn; its graphic shows while on. Toggles in a group
// switch each other off.
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    ObjectRef graphic;  // shown while on
    ObjectRef group;    // an object with a ToggleGroup
    UiEvent<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* currentGroup() const { return registered_.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterLoad() override { SyncGroup(); }
    void LateUpdate() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void SyncGroup();
    void ShowGraphic();
    Handle<ToggleGroup> registered_;
};

}  // namespace engine
