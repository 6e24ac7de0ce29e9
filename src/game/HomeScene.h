#pragma once
// The start scene: loads "MainScene" in the background as soon as it opens; the play button,
// once the privacy policy is agreed to, fills the progress bar and lets the scene in.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
class AsyncOperation;
}

class HomeScene : public engine::Component {
public:
    static constexpr const char* NextScene = "MainScene";
    // Set once the player has agreed and started; the consent then comes ticked.
    static constexpr const char* ConsentKey = "Privacy_Agreed";
    static bool ConsentGiven();

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Toggle> privacyToggle;
    engine::Ref<engine::Slider> progressBar;  // hidden until play
    engine::Ref<engine::Button> privacyLink;
    std::string privacyPolicyUrl;  // a setting; AppConfig's address when empty

    void PerformTransition();
    void OpenPrivacyPolicy() const;
    bool Loading() const { return transition_; }

    void Awake() override;
    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine LoadInBackground();
    engine::Routine FillBar();
    std::shared_ptr<engine::AsyncOperation> load_;
    bool transition_ = false;
};
