#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void Reflect(FieldVisitor& v) override;
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void NotifyToggleOn(Toggle* toggle, bool notify);
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
