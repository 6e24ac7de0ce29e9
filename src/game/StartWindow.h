#pragma once
// The consent screen at first start: entering needs the privacy and user-agreement toggle;
// the two links open the maker's pages in the browser.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

class StartWindow : public engine::Component {
public:
    static constexpr const char* PrivacyPath = "/misc/privacy_policy/song_privacy.html";
    static constexpr const char* UserPath = "/misc/privacy_policy/song_user.html";

    engine::Ref<engine::Button> EnterGameBtn, PolicyBtn, UserBtn;
    engine::Ref<engine::Toggle> Accept;
    // The maker's game host ("https://...", no trailing "/"); when empty the red-packet module's
    // privacy and user-agreement addresses are opened.
    std::string gameHost;

    void OnEnter();
    void OpenPolicy() const;
    void OpenUser() const;

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;
};
