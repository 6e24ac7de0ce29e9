#pragma once
// The look of an on/off switch kept in a player preference: a knob that sits right when on and
// left when off, and a state word beside it. It follows the preference, whoever changes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SettingSwitch : public engine::Component {
public:
    std::string key;  // the preference; 1 is on
    engine::Ref<engine::GameObject> knob;
    engine::OptionalRef<engine::Text> state;
    float knobOnX = 40, knobOffX = -40;
    float stateOnX = -34, stateOffX = 34;  // the word sits on the side the knob left free
    std::string onText = "开", offText = "关";

    bool IsOn() const;

    void Start() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Show(bool on);
    int shown_ = -1;  // -1 before the first look
};
