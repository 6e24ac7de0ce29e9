/*
 * Runs the start screen from consent to scene change. Start begins loading the next scene but
 * holds back its activation, while PerformTransition checks the toggle, stores the consent and
 * starts FillBar. The two routines share load_: LoadInBackground sets it, and FillBar waits for
 * it, follows its progress and finally releases the scene.
 */
#include "game/HomeScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/config/AppConfig.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void HomeScene::Reflect(engine::FieldVisitor& v) {
    v.Field("playButton", playButton);
    v.Field("privacyToggle", privacyToggle);
    v.Field("progressBar", progressBar);
    v.Field("privacyLink", privacyLink);
    v.Field("privacyPolicyUrl", privacyPolicyUrl);
}

void HomeScene::Awake() {
    // The runtime already paces frames at 60 per second.
    ui::OnClick(playButton, this, &HomeScene::PerformTransition);
    ui::OnClick(privacyLink, this, &HomeScene::OpenPrivacyPolicy);
    ui::SetActive(progressBar, false);
    if (auto* toggle = privacyToggle.Get(); toggle && ConsentGiven())
        toggle->SetIsOnWithoutNotify(true);
}

bool HomeScene::ConsentGiven() {
    return engine::PlayerPrefs::GetInt(ConsentKey) == 1;
}

void HomeScene::Start() {
    StartRoutine(LoadInBackground(), "HomeScene.LoadInBackground");
}

engine::Routine HomeScene::LoadInBackground() {
    // The first frame finishes before the load begins, so load_ is still null if play is tapped
    // very early.
    co_await engine::EndOfFrame{};
    load_ = engine::Engine::Get().Scenes().LoadSceneAsync(NextScene);
    if (load_) load_->allowSceneActivation = false;
}

void HomeScene::PerformTransition() {
    // transition_ is not reset in this class, so further taps after an accepted one do nothing.
    if (transition_) return;
    auto* toggle = privacyToggle.Get();
    if (!toggle || !toggle->isOn) {
        ui::Toast("请同意隐私政策");
        return;
    }
    transition_ = true;
    // Stored before the bar starts, so the consent is kept even if the game is closed during
    // loading.
    engine::PlayerPrefs::SetInt(ConsentKey, 1);
    engine::PlayerPrefs::Save();
    ui::SetActive(playButton, false);
    ui::SetActive(progressBar, true);
    StartRoutine(FillBar(), "HomeScene.FillBar");
}

engine::Routine HomeScene::FillBar() {
    auto* bar = progressBar.Get();
    float value = 0;
    auto show = [&] {
        if (bar) bar->SetValue(value);
    };
    // The background load starts at the end of the first frame; tapping earlier waits for it.
    while (!load_) co_await engine::NextFrame{};
    // With activation held back, a load at 0.9 counts as ready, so waiting for isDone alone would
    // not end.
    while (!load_->isDone() && load_->progress() < 0.9f) {
        value = load_->progress();
        show();
        co_await engine::NextFrame{};
    }
    // Fills the rest at one full bar per second, starting from the last value shown. From 0.8 this
    // takes about 0.2 seconds; if the load was ready before the tap, value is still 0 and it takes
    // about a second.
    while (value < 1) {
        value = std::min(1.f, value + engine::Time::deltaTime());
        show();
        co_await engine::NextFrame{};
    }
    load_->allowSceneActivation = true;
}

void HomeScene::OpenPrivacyPolicy() const {
    std::string url = privacyPolicyUrl;
    // The scene's own setting wins; the config is asked when that is empty, and a toast replaces
    // the page when both are.
    if (url.empty())
        if (const auto* app = VumoGames::Config::AppConfig::Instance()) url = app->privacyPolicyUrl;
    if (url.empty()) {
        engine::Log::Warning(
            "HomeScene: no privacy-policy address is set (privacyPolicyUrl in Configs/AppConfig)");
        ui::Toast("暂时无法打开隐私政策，请稍后再试");
        return;
    }
    engine::Log::Info("HomeScene: opening the privacy policy at " + url);
    engine::Application::OpenURL(url);
}
