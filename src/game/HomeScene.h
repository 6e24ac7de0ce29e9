#pragma once
// The start scene: loads "MainScene" in the background as soon as it opens; the play button,
// once the privacy policy is agreed to, fills the progress bar and lets the scene in.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
}

class HomeScene : public engine::Component {
public:
    static constexpr const char* NextScene = "MainScene";

    engine::ObjectRef playButton;
    engine::ObjectRef privacyToggle;  // a Toggle
    engine::ObjectRef progressBar;    // a Slider, hidden until play
    engine::ObjectRef privacyLink;    // a Button
    std::string privacyPolicyUrl;     // a setting; AppConfig's address when empty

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
