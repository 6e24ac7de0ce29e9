#pragma once
// The settings popup: sound and music switches whose images show the stored states.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class SettingPopup : public engine::Component {
public:
    engine::Ref<engine::Button> MusicBtn, SoundBtn;
    std::vector<std::string> MusicSprites;  // [0] on, [1] off
    std::vector<std::string> SoundSprites;  // [0] off, [1] on

    void OnSound();
    void OnMusic();

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;

private:
    void ShowStates();
};
