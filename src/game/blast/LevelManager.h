#pragma once
// The level map of the tap-to-blast game: its buttons, the level card, the start of a level
// and the reward for finishing the highest open one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/blast/TargetUI.h"
#include "framework/runtime/PublishedInstance.h"

namespace blast {

class LevelManager final : public engine::Component {
public:
    static constexpr const char* kHighestLevelKey = "HIGHEST_LEVEL";
    // Set once the last level of the map has been won, so it pays only the first time.
    static constexpr const char* kLastLevelDoneKey = "BLAST_LAST_LEVEL_DONE";
    static constexpr int kLevelReward = 25;
    static LevelManager* instance() { return instance_.Get(); }

    engine::RefList<engine::Button> levels;        // the map's level buttons, in order
    std::vector<std::string> levelLayouts;         // the levels' layouts, same order
    engine::Ref<engine::CanvasGroup> levelWindow;  // the level card (with a CanvasGroup)
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> targetText;
    // The card's target counters: which kinds a level asks for, and how many of each.
    engine::RefList<TargetUI> cardTargets;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> closeButton;
    int selectedLevel = 0;
    engine::RefList<engine::GameObject> hideInGame;
    engine::Ref<engine::GameObject> gameUi;
    engine::Ref<engine::GameObject> energyWindow;
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<engine::GameObject> shop;

    void SetMap();
    void OnClickLevel(int num);
    static constexpr float kCardTargetGap = 110;
    void OnClickFade(engine::GameObject* window);
    void Play();
    int GetCurrentLevel() const { return selectedLevel; }
    // Highest open level, kept within the map.
    int HighestLevel() const;
    // The level just won: opens the next one and pays, the first time only.
    void RewardLevelWon();
    void ShowWindow(engine::GameObject* window);
    void OpenShop() { ShowWindow(shop.Get()); }
    bool levelCardShown() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine FadeIn(engine::Handle<engine::GameObject> window);
    engine::Routine FadeOut(engine::Handle<engine::GameObject> window);
    void SetCardInput(bool on);
    void ShowCardTargets(const class LevelLayout* layout);
    static inline PublishedInstance<LevelManager> instance_;
    engine::RoutineHandle fade_;
};

// Keeps its rectangle's horizontal anchored position at posX.
class StartPosition final : public engine::Component {
public:
    float posX = 0;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace blast
