/*
 * Runs a level from placement to its end. The levelSetUp signal leads to SetLevel, which resets
 * moves, targets, score and panels; taps then pass through OnItemTapped to the items. Spent moves
 * and bombs close the board and start a delayed check that wins, loses or opens it again, while
 * CheckTargetDone can win without the delay. Both test IsPlaying, and Win and Lose set ended_, so
 * a level ends once. OnClickNext clears the layout and returns to the map.
 */
#include "game/blast/GameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/blast/BlastSignals.h"
#include "game/blast/Booster.h"
#include "game/blast/EnergySystem.h"
#include "game/blast/LevelLayout.h"
#include "game/blast/LevelManager.h"
#include "game/blast/MatchItem.h"
#include "game/blast/TargetUI.h"

namespace blast {
namespace {
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (auto* t = ref.Get()) t->text = text;
}
template <class R>
void SetActive(const R& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
}  // namespace

void GameManager::Reflect(engine::FieldVisitor& v) {
    v.Field("items", items);
    v.Field("animals", animals);
    v.Field("explosionEffects", explosionEffects);
    v.Field("movesText", movesText);
    v.Field("currentMoves", currentMoves);
    v.Field("level", level);
    v.Field("targetUIs", targetUIs);
    v.Field("boosters", boosters);
    v.Field("winPanel", winPanel);
    v.Field("loosePanel", loosePanel);
    v.Field("canClickItem", canClickItem);
    v.Field("isBombActivated", isBombActivated);
    v.Field("bombTopBar", bombTopBar);
    v.Field("scoreBar", scoreBar);
    v.Field("fillImage", fillImage);
    v.Field("percentText", percentText);
    v.Field("effects", effects);
    v.Field("flyLayer", flyLayer);
}

void GameManager::Awake() {
    instance_.Publish(this);
    // The signal looks the instance up on each call instead of capturing this, so it does nothing
    // once the manager is withdrawn.
    BlastSignals::levelSetUp = [](LevelLayout& layout) {
        if (GameManager* gm = instance()) gm->SetLevel(&layout);
    };
}

void GameManager::OnDestroy() {
    instance_.Withdraw(this);
}

engine::PhysicsWorld* GameManager::world() const {
    engine::GameObject* parent = level.Get();
    return parent ? engine::PhysicsWorld::Of(*parent) : nullptr;
}

TargetUI* GameManager::Target(int i) const {
    return i >= 0 ? targetUIs[size_t(i)] : nullptr;
}

void GameManager::ShowMoves() {
    SetText(movesText, std::to_string(currentMoves));
}

void GameManager::SetLevel(LevelLayout* layout) {
    layout_ = engine::Handle<LevelLayout>(layout);
    ended_ = false;
    shuffling = false;
    canClickItem = false;  // until the spawner has filled the board
    SetBombArmed(false);
    currentMoves = layout->allMoves;
    ShowMoves();
    const bool counters = layout->gameType != GameType::Score;
    SetActive(scoreBar, !counters);
    for (int i = 0; i < int(targetUIs.size()); ++i) {
        TargetUI* target = Target(i);
        if (!target) continue;
        // Targets and templates share an index: target i shows item or animal kind i and needs
        // targetNums[i] of it, or 0 if that list is shorter. With 3 widgets and a targetCount of
        // 2, the third widget is hidden.
        bool shown = counters && i < layout->targetCount;
        target->gameObject().SetActive(shown);
        if (!shown) continue;
        const auto& templates = layout->gameType == GameType::Escape ? animals : items;
        int amount = i < int(layout->targetNums.size()) ? layout->targetNums[size_t(i)] : 0;
        target->SetUp(amount, templates[size_t(i)]);
    }
    if (!counters) {
        if (auto* fill = fillImage.Get()) fill->fillAmount = 0;
        SetText(percentText, "0%");
    }
    percentToSpawnEscapeTarget = layout->percentToSpawnAnimal;
    currentScore = 0;
    animalNum = layout->targetCount;
    SetActive(winPanel, false);
    SetActive(loosePanel, false);
}

// A negative n adds moves. Taps stay off until the check started here has run, so another move
// cannot be spent before the outcome of this one is known.
void GameManager::DecreaseMoves(int n) {
    if (!IsPlaying()) return;
    currentMoves -= n;
    ShowMoves();
    canClickItem = false;
    DelayedGameOverCheck();
}

void GameManager::DelayedGameOverCheck() {
    StartRoutine(EndCheckAfterDelay(), "GameManager.DelayedGameOverCheck");
}

engine::Routine GameManager::EndCheckAfterDelay() {
    co_await engine::WaitSeconds{board::kEndCheckDelay};
    // The level may have been won during the wait, so its state is tested again.
    if (!IsPlaying()) co_return;
    // Targets come before moves: reaching the goal with the last move wins.
    if (IsTargetCompleted()) {
        Win();
    } else if (currentMoves > 0) {
        canClickItem = true;
    } else {
        Lose();
    }
}

void GameManager::CheckTargetDone() {
    if (IsPlaying() && IsTargetCompleted()) Win();
}

// A counter level is done when no target below targetCount is still open; an index without a
// widget does not hold it back. With no level placed the answer is false, so nothing can be won.
bool GameManager::IsTargetCompleted() const {
    LevelLayout* layout = layout_.Get();
    if (!layout) return false;
    if (layout->gameType == GameType::Score) return currentScore >= layout->scoreToReach;
    for (int i = 0; i < layout->targetCount; ++i)
        if (TargetUI* t = Target(i); t && !t->IsCompleted()) return false;
    return true;
}

// An id at or above targetCount is a kind the level does not count and is ignored; Target turns
// away negative ones.
void GameManager::DecreaseTargetCollection(int id) {
    LevelLayout* layout = layout_.Get();
    if (!layout || layout->gameType == GameType::Score || id >= layout->targetCount) return;
    if (TargetUI* t = Target(id)) t->DecreaseItemNum();
}

int GameManager::Remaining(int id) const {
    LevelLayout* layout = layout_.Get();
    if (!layout || layout->gameType == GameType::Score || id < 0 || id >= layout->targetCount)
        return 0;
    TargetUI* t = Target(id);
    return t ? std::max(0, t->remainingItemNum) : 0;
}

void GameManager::IncreaseScore() {
    currentScore += 10;
}

void GameManager::DoFillUp() {
    if (GetGameType() != GameType::Score) return;
    // The earlier animation is stopped so that two never write the bar together. The new one
    // starts from the score at this moment, so points added afterwards are what it animates.
    StopRoutine(fillRoutine_);
    fillRoutine_ = StartRoutine(FillUp(currentScore), "GameManager.FillUp");
}

// Moves the bar from the old share of scoreToReach to the current one in two thirds of a second.
// With a goal of 400, a start at 100 and a score of 200, it goes from 0.25 to 0.5 and shows 37%
// halfway. A goal of zero or less is refused because the score is divided by it.
engine::Routine GameManager::FillUp(int prevProgression) {
    auto* fill = fillImage.Get();
    LevelLayout* layout = layout_.Get();
    if (!fill || !layout || layout->scoreToReach <= 0) co_return;
    const float from = float(prevProgression) / float(layout->scoreToReach);
    const float seconds = 1 / 1.5f;
    for (float t = 0;;) {
        // The score is read each frame: the blast that started the animation adds to it.
        co_await engine::NextFrame{};
        if (!layout_) co_return;
        t = std::min(1.f, t + engine::Time::deltaTime() / seconds);
        float to = float(currentScore) / float(layout->scoreToReach);
        float amount = std::min(1.f, engine::Lerp(from, to, t));
        fill->fillAmount = amount;
        SetText(percentText, std::to_string(int(amount * 100)) + "%");
        if (t >= 1) break;
    }
}

engine::GameObject* GameManager::GetRandomExplosion() const {
    if (explosionEffects.empty()) return nullptr;
    return explosionEffects[size_t(engine::Random::Range(0, int(explosionEffects.size()) - 1))];
}

void GameManager::ShowExplosion(engine::Vec2 units) {
    engine::GameObject* effect = GetRandomExplosion();
    engine::PhysicsWorld* w = world();
    engine::GameObject* parent = effects.Get() ? effects.Get() : (w ? &w->gameObject() : nullptr);
    if (!effect || !w || !parent) return;
    engine::GameObject* burst = engine::Layout::Clone(*effect, parent);
    if (!burst) return;
    engine::Vec2 at = w->ToCanvas(units);
    burst->transform().SetPosition({at.x, at.y, 0});
    burst->SetActive(true);
}

// Score is the answer when no level is placed, so the target counters and the animal spawning stay
// out of play.
GameType GameManager::GetGameType() const {
    LevelLayout* layout = layout_.Get();
    return layout ? layout->gameType : GameType::Score;
}

void GameManager::OnItemTapped(MatchItem& item) {
    if (!TapsAllowed() || item.isDestroyed) return;
    // A tap for which CheckBomb returns true ends here and starts no chain reaction as well.
    if (item.CheckBomb()) return;
    item.ChainReaction(true);
}

void GameManager::SetBombArmed(bool armed) {
    isBombActivated = armed;
    SetActive(bombTopBar, armed);
}

void GameManager::BombUsed() {
    SetBombArmed(false);
    Booster::AddCharges(RewardType::BOMB, -1);
    // The bomb spends no move, but what it took may finish the level.
    canClickItem = false;
    DelayedGameOverCheck();
}

void GameManager::Win() {
    // Set first, so later checks find IsPlaying false and the reward is given once.
    ended_ = true;
    canClickItem = false;
    SetBombArmed(false);
    SetActive(winPanel, true);
    if (LevelManager* levels = LevelManager::instance()) levels->RewardLevelWon();
}

void GameManager::Lose() {
    ended_ = true;
    canClickItem = false;
    SetBombArmed(false);
    SetActive(loosePanel, true);
    EnergySystem* energy = EnergySystem::instance();
    // A loss costs energy here only while alwaysDecreaseEnergy is off.
    if (energy && !energy->alwaysDecreaseEnergy) energy->AddEnergy(-1);
}

void GameManager::OnClickNext() {
    if (LevelLayout* layout = layout_.Get()) engine::Destroy(&layout->gameObject());
    // Emptying the handle makes IsPlaying false at once, so the spawner's topping up and any
    // pending end check stop at their next step.
    layout_.Reset();
    ended_ = false;
    shuffling = false;
    SetBombArmed(false);
    LevelManager* levels = LevelManager::instance();
    if (levels) levels->SetMap();
    SetActive(winPanel, false);
    SetActive(loosePanel, false);
    if (levels) {
        for (engine::GameObject* go : levels->hideInGame.Live()) go->SetActive(true);
        SetActive(levels->gameUi, false);
    }
}

}  // namespace blast
