/*
 * Drives the blast game's burst effects, action buttons and back key. A burst builds its parts
 * when it wakes, animates them by its own clock and destroys itself. A button turns its action
 * value into a call on a manager, looked up at the press, and does nothing if that manager is not
 * there. The Leave button and the back key share BlastBackAction::Leave, which returns to the main
 * scene.
 */
#include "game/blast/BlastWidgets.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIService.h"
#include "game/LoadManager.h"
#include "game/blast/Booster.h"
#include "game/blast/EnergySystem.h"
#include "game/blast/GameManager.h"
#include "game/blast/LevelManager.h"

namespace blast {

// ---- BlastBurst ----

namespace {
// Same order as the cases in Awake; a name added here needs its Style value and parts.
constexpr const char* kStyles[] = {"Ring", "Sparks", "Flash"};
constexpr int kSparks = 8;

engine::Image* AddPart(engine::GameObject& parent, const char* name, const char* sprite,
                       engine::Color color, float size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    go->transform().sizeDelta = {size, size};
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    // Parts are decoration and must not take touches from what lies under them.
    image->raycastTarget = false;
    return image;
}
}  // namespace

void BlastBurst::Reflect(engine::FieldVisitor& v) {
    v.Field("style", style, kStyles);
    v.Field("color", color);
    v.Field("duration", duration);
    v.Field("size", size);
}

void BlastBurst::Awake() {
    switch (style) {
        case Style::Ring:
            AddPart(gameObject(), "Ring", "shape:ring?w=10", color, size);
            break;
        case Style::Sparks:
            for (int i = 0; i < kSparks; ++i)
                AddPart(gameObject(), "Spark", "shape:circle", color, size * 0.16f);
            break;
        case Style::Flash:
            AddPart(gameObject(), "Flash", "shape:star?n=4", color, size);
            break;
    }
}

void BlastBurst::Update() {
    t_ += engine::Time::deltaTime();
    // Progress from 0 to 1. At 0.25 of 0.5 seconds k is 0.5, so half the alpha is left; a duration
    // of 0 or less ends the burst on its first update.
    float k = duration > 0 ? std::min(1.f, t_ / duration) : 1.f;
    float alpha = 1 - k;
    int i = 0;
    for (auto& child : gameObject().children()) {
        auto* image = child->GetComponent<engine::Image>();
        if (image) image->color = color.WithAlpha(color.a * alpha);
        if (style == Style::Sparks) {
            // Sparks sit 45 degrees apart and move out to half of size. With size 100 and k 0.5,
            // the third spark is at (0, 25).
            float angle = 2 * std::numbers::pi_v<float> * float(i++) / kSparks;
            float r = size * 0.5f * k;
            child->transform().anchoredPosition = {std::cos(angle) * r, std::sin(angle) * r};
        } else {
            // Ring grows from 0.3 to 1.2; Flash swells from 0.5 to 1.2 at halfway and shrinks back
            // while turning 90 degrees.
            float s = style == Style::Ring ? 0.3f + 0.9f * k : 0.5f + 0.7f * std::sin(k * 3.14159f);
            child->transform().localScale = {s, s, 1};
            child->transform().localEulerZ = style == Style::Flash ? 90 * k : 0;
        }
    }
    // Destroys the whole object, not just this component, so a burst belongs on an object of its
    // own.
    if (k >= 1) engine::Destroy(&gameObject());
}

// ---- BlastButton ----

namespace {
constexpr const char* kActions[] = {"Play",        "CloseCard",  "Next",      "OpenShop",
                                    "CloseWindow", "BuyBooster", "BuyEnergy", "Leave"};
}

void BlastButton::Reflect(engine::FieldVisitor& v) {
    v.Field("action", action, kActions);
    v.Field("target", target);
    v.Field("amount", amount);
}

void BlastButton::Awake() {
    // The listener holds a handle instead of this, so a press after the component is gone does
    // nothing.
    engine::Handle<BlastButton> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->Run();
        });
}

void BlastButton::Run() {
    LevelManager* levels = LevelManager::instance();
    switch (action) {
        case Action::Play:
            if (levels) levels->Play();
            break;
        case Action::CloseCard:
            if (levels && levels->levelWindow)
                levels->OnClickFade(&levels->levelWindow->gameObject());
            break;
        case Action::Next:
            if (GameManager* gm = GameManager::instance()) gm->OnClickNext();
            break;
        case Action::OpenShop:
            if (levels) levels->OpenShop();
            break;
        // target is the window itself here, but for BuyBooster it is the object that carries the
        // Booster.
        case Action::CloseWindow:
            if (engine::GameObject* window = target.Get()) window->SetActive(false);
            break;
        case Action::BuyBooster:
            if (engine::GameObject* go = target.Get())
                if (auto* booster = go->GetComponent<Booster>()) booster->BuyBooster();
            break;
        case Action::BuyEnergy:
            if (EnergySystem* energy = EnergySystem::instance()) energy->BuyEnergy(amount);
            break;
        case Action::Leave:
            BlastBackAction::Leave();
            break;
    }
}

// ---- BlastBackAction ----

void BlastBackAction::Leave() {
    auto& scenes = engine::Engine::Get().Scenes();
    // Checked before anything is destroyed, so a refused exit leaves the blast scene running.
    if (!scenes.IsRegistered("MainScene")) {
        engine::Log::Warning("BlastBackAction: no main scene to go back to");
        return;
    }
    // The loading screen of the first main scene is kept across loads, finished and asleep; a
    // fresh main scene brings its own, which would otherwise give way to the kept one and never
    // hide. The kept one goes first (destruction applies before the scene switch).
    if (LoadManager::IsInstantiated())
        if (LoadManager* kept = LoadManager::Instance();
            kept && !kept->gameObject().activeInHierarchy())
            engine::Destroy(&kept->gameObject());
    scenes.LoadScene("MainScene");
}

void BlastBackAction::Reflect(engine::FieldVisitor& v) {
    v.Field("confirm", confirm);
}

void BlastBackAction::OnBack() {
    GameManager* gm = GameManager::instance();
    engine::GameObject* ask = confirm.Get();
    // During play the first press opens the question, and a second press with it open leaves. With
    // no game running or no confirm object set, the first press leaves.
    if (gm && gm->IsPlaying() && ask && !ask->activeSelf()) {
        ask->SetActive(true);
        return;
    }
    Leave();
}

void BlastBackAction::OnEnable() {
    engine::Handle<BlastBackAction> self(this);
    // Listens while enabled; the id is kept because OnDisable needs it to remove this listener and
    // no other.
    if (engine::UIService* ui = engine::UIService::Find())
        listener_ = ui->onBack.AddListener([self] {
            if (self) self->OnBack();
        });
}

void BlastBackAction::OnDisable() {
    if (engine::UIService* ui = engine::UIService::Find()) ui->onBack.RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace blast
