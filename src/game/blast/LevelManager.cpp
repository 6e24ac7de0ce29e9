/*
 * Runs the level map from the click on a level to the payout for winning it. SetMap opens the
 * buttons up to the stored highest level, and a click on one reads that level's layout to fill the
 * card, which then fades in. Play checks the energy and places the selected layout under the
 * GameManager's level object, and RewardLevelWon later moves the stored level on. Both rely on
 * selectedLevel, which counts from 0 while the stored level counts from 1. The two fades share one
 * routine handle, so a new fade first stops the one before it.
 */
#include "game/blast/LevelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/gameui/ScaleAnim.h"
#include "game/blast/BlastSignals.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/EnergySystem.h"
#include "game/blast/GameManager.h"
#include "game/blast/LevelLayout.h"

namespace blast {
namespace Prefs = engine::PlayerPrefs;

namespace {
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (auto* t = ref.Get()) t->text = text;
}
engine::Text* LabelOf(engine::GameObject& button) {
    return button.GetComponentInChildren<engine::Text>(true);
}
}  // namespace

void LevelManager::Reflect(engine::FieldVisitor& v) {
    v.Field("levels", levels);
    v.Field("levelLayouts", levelLayouts);
    v.Field("levelWindow", levelWindow);
    v.Field("levelText", levelText);
    v.Field("targetText", targetText);
    v.Field("cardTargets", cardTargets);
    v.Field("playButton", playButton);
    v.Field("closeButton", closeButton);
    v.Field("selectedLevel", selectedLevel);
    v.Field("hideInGame", hideInGame);
    v.Field("gameUi", gameUi);
    v.Field("energyWindow", energyWindow);
    v.Field("indicator", indicator);
    v.Field("shop", shop);
}

void LevelManager::Awake() {
    instance_.Publish(this);
    // The signal looks the manager up at call time instead of keeping a pointer, so it does
    // nothing while no manager is published.
    BlastSignals::shopWanted = [] {
        if (LevelManager* levels = instance()) levels->OpenShop();
    };
    engine::Handle<LevelManager> self(this);
    if (auto* play = playButton.Get())
        play->onClick.AddListener([self] {
            if (self) self->Play();
        });
    if (auto* close = closeButton.Get())
        close->onClick.AddListener([self] {
            if (self && self->levelWindow) self->OnClickFade(&self->levelWindow->gameObject());
        });
    // The card starts unseen and deaf to input; FadeIn turns the input on once the card is fully
    // visible.
    SetCardInput(false);
    if (auto* group = levelWindow.Get()) group->alpha = 0;
}

void LevelManager::OnDestroy() {
    instance_.Withdraw(this);
}

void LevelManager::Start() {
    SetMap();
}

int LevelManager::HighestLevel() const {
    int stored = Prefs::GetInt(kHighestLevelKey, 1);
    // At least 1, so that the clamp below keeps a valid range on an empty map, where the result is
    // 1.
    int count = std::max(1, int(levels.size()));
    return std::clamp(stored, 1, count);
}

void LevelManager::SetMap() {
    // A stored value past the map (an older, longer map) is brought back within it.
    int highest = HighestLevel();
    // RewardLevelWon compares the stored value itself, so it has to be corrected here: a stored 12
    // on a map of 10 becomes 10, and winning level 10 can match it.
    if (Prefs::GetInt(kHighestLevelKey, 1) != highest) Prefs::SetInt(kHighestLevelKey, highest);
    engine::Handle<LevelManager> self(this);
    for (int i = 0; i < int(levels.size()); ++i) {
        engine::Button* button = levels[size_t(i)];
        if (!button) continue;
        engine::Text* label = LabelOf(button->gameObject());
        // The index counts from 0 and the level from 1: with highest at 3, indexes 0 to 2 are
        // open.
        bool open = i < highest;
        if (label) label->text = open ? std::to_string(i + 1) : "";
        button->interactable = open;
        // Clears the listeners of an earlier pass, so running SetMap again does not make one click
        // select the level twice.
        button->onClick.RemoveAllListeners();
        if (open)
            button->onClick.AddListener([self, i] {
                if (self) self->OnClickLevel(i);
            });
    }
    engine::GameObject* mark = indicator.Get();
    // The marker goes 100 above the button of the highest open level. The bounds check matters on
    // an empty map, where highest is still 1.
    if (mark && highest - 1 < int(levels.size()))
        if (engine::Button* at = levels[size_t(highest - 1)]) {
            engine::Vec3 p = at->transform().position();
            mark->transform().SetPosition({p.x, p.y + 100, p.z});
        }
}

void LevelManager::SetCardInput(bool on) {
    if (auto* group = levelWindow.Get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

// True only after a finished fade-in: FadeOut drops the input before it lowers alpha, so a closing
// card already counts as not shown.
bool LevelManager::levelCardShown() const {
    auto* group = levelWindow.Get();
    return group && group->alpha >= 1 && group->blocksRaycasts;
}

void LevelManager::OnClickLevel(int num) {
    if (num < 0 || num >= int(levelLayouts.size())) return;
    selectedLevel = num;
    SetText(levelText, "LEVEL " + std::to_string(num + 1));
    std::string target = "Collect the targets";
    // The card describes the level from its layout, built asleep under a hidden holder.
    engine::GameObject* holder = engine::GameObject::Create("LevelPreview", &gameObject());
    // Switched off before the layout goes in, so that LevelLayout::Awake does not announce a level
    // that is only being described.
    holder->SetActive(false);
    engine::GameObject* preview = engine::Layout::Instantiate(levelLayouts[size_t(num)], holder);
    if (auto* layout = preview ? preview->GetComponent<LevelLayout>() : nullptr) {
        if (layout->gameType == GameType::Score)
            target = "Reach " + std::to_string(layout->scoreToReach) + " points";
        else if (layout->gameType == GameType::Escape)
            target = "Rescue all the animals";
    }
    // A layout that could not be built is passed as null, which hides the counters. This must come
    // before the holder is destroyed, because the layout lives inside it.
    ShowCardTargets(preview ? preview->GetComponent<LevelLayout>() : nullptr);
    engine::DestroyImmediate(holder);
    SetText(targetText, target);
    StopRoutine(fade_);
    if (levelWindow)
        fade_ = StartRoutine(FadeIn(engine::Handle<engine::GameObject>(&levelWindow->gameObject())),
                             "FadeIn");
}

// Shows the first n counters and hides the rest, with n limited by both the layout and the
// counters on the card. Score levels show none. Positions are centred around 0: with n = 3 they
// are -110, 0 and 110, with n = 2 they are -55 and 55.
void LevelManager::ShowCardTargets(const LevelLayout* layout) {
    GameManager* gm = GameManager::instance();
    const bool counters = layout && gm && layout->gameType != GameType::Score;
    const int n = counters ? std::min(layout->targetCount, int(cardTargets.size())) : 0;
    for (size_t i = 0; i < cardTargets.size(); ++i) {
        TargetUI* card = cardTargets[i];
        if (!card) continue;
        const bool shown = int(i) < n;
        card->gameObject().SetActive(shown);
        if (!shown) continue;
        // Target kind i is an index into the animals or the items, depending on the game type. A
        // kind without an amount shows 0, and one without a template leaves the counter's picture
        // as it was.
        const auto& templates = layout->gameType == GameType::Escape ? gm->animals : gm->items;
        int amount = i < layout->targetNums.size() ? layout->targetNums[i] : 0;
        card->SetUp(amount, i < templates.size() ? templates[i] : nullptr);
        // The shown counters sit centred side by side.
        card->transform().anchoredPosition.x = (float(i) - float(n - 1) / 2) * kCardTargetGap;
    }
}

engine::Routine LevelManager::FadeIn(engine::Handle<engine::GameObject> window) {
    auto* group = window ? window->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) co_return;
    window->SetActive(true);
    SetCardInput(false);
    // Alpha rises by 2 per second, so a fade from 0 takes half a second; one that interrupts a
    // fade-out goes on from the current alpha.
    while (group->alpha < 1) {
        group->alpha = std::min(1.f, group->alpha + engine::Time::deltaTime() * 2);
        co_await engine::NextFrame{};
        // The window may have been destroyed during the wait, and group would then dangle, so the
        // handle is checked before group is used again.
        if (!window) co_return;
    }
    SetCardInput(true);
}

void LevelManager::OnClickFade(engine::GameObject* window) {
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeOut(engine::Handle<engine::GameObject>(window)), "FadeOut");
}

engine::Routine LevelManager::FadeOut(engine::Handle<engine::GameObject> window) {
    auto* group = window ? window->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) co_return;
    // Input goes first, so the buttons on the card cannot be pressed while it fades. The window
    // object itself stays active at alpha 0.
    SetCardInput(false);
    while (group->alpha > 0) {
        group->alpha = std::max(0.f, group->alpha - engine::Time::deltaTime() * 2);
        co_await engine::NextFrame{};
        if (!window) co_return;
    }
}

void LevelManager::ShowWindow(engine::GameObject* window) {
    if (!window) return;
    window->SetActive(true);
    window->SetAsLastSibling();
    for (auto* anim : window->GetComponentsInChildren<ScaleAnim>()) anim->Anim();
}

void LevelManager::Play() {
    EnergySystem* energy = EnergySystem::instance();
    // Without energy the level does not start and the energy window opens instead.
    if (!energy || energy->currentEnergy <= 0) {
        ShowWindow(energyWindow.Get());
        return;
    }
    GameManager* gm = GameManager::instance();
    // A level already in place blocks a second start, for instance from a double press on the play
    // button.
    if (!gm || gm->currentLevel() || selectedLevel >= int(levelLayouts.size())) return;
    for (engine::GameObject* go : hideInGame.Live()) go->SetActive(false);
    if (engine::GameObject* ui = gameUi.Get()) ui->SetActive(true);
    engine::GameObject* placed =
        engine::Layout::Instantiate(levelLayouts[size_t(selectedLevel)], gm->level.Get());
    if (!placed)
        engine::Log::Error("LevelManager: level " + std::to_string(selectedLevel + 1) +
                           " could not be placed");
    // Energy is charged at the start only when alwaysDecreaseEnergy is set; otherwise Play itself
    // takes none.
    if (energy->alwaysDecreaseEnergy) energy->AddEnergy(-1);
    // Stops a fade still under way, which would otherwise keep changing alpha after the card is
    // hidden here at once.
    StopRoutine(fade_);
    if (auto* group = levelWindow.Get()) group->alpha = 0;
    SetCardInput(false);
}

// Pays only for winning the highest open level. With 3 stored and selectedLevel 2 on a map of 10,
// level 4 opens and 25 coins are paid; winning level 3 again then finds 4 stored and pays nothing.
// The map's buttons keep their state until SetMap runs again.
void LevelManager::RewardLevelWon() {
    int stored = Prefs::GetInt(kHighestLevelKey, 1);
    if (stored != selectedLevel + 1) return;  // an older level again: nothing
    int count = int(levels.size());
    if (stored < count) {
        Prefs::SetInt(kHighestLevelKey, stored + 1);
    } else {
        // The last level: nothing more to open, and it pays once.
        if (Prefs::GetInt(kLastLevelDoneKey, 0) != 0) return;
        Prefs::SetInt(kLastLevelDoneKey, 1);
    }
    if (CurrencyManager* coins = CurrencyManager::instance()) coins->AddCoins(kLevelReward);
    Prefs::Save();
}

void StartPosition::Reflect(engine::FieldVisitor& v) {
    v.Field("posX", posX);
}

void StartPosition::Update() {
    // Set again on each update, so a horizontal position written by other code does not last; the
    // vertical one is left alone.
    transform().anchoredPosition.x = posX;
}

}  // namespace blast
