#pragma once
// The running level of the tap-to-blast game: moves, targets or score, taps on the board, the
// end check and the win and lose panels. A level ends once; after that the board ignores taps,
// rescues and boosters until the next level is placed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"
#include "game/blast/BlastTypes.h"
#include "game/blast/Booster.h"
#include "game/blast/TargetUI.h"

namespace engine {
class PhysicsWorld;
}  // namespace engine

namespace blast {

class LevelLayout;
class MatchItem;

class GameManager final : public engine::Component {
public:
    static GameManager* instance() { return instance_.Get(); }

    engine::RefList<engine::GameObject> items;    // item templates; an item's kind is its index
    engine::RefList<engine::GameObject> animals;  // animal templates
    engine::RefList<engine::GameObject> explosionEffects;
    engine::Ref<engine::Text> movesText;
    int currentMoves = 10;
    engine::Ref<engine::GameObject>
        level;  // where a level's layout is placed (a child of the board)
    engine::RefList<TargetUI> targetUIs;
    engine::RefList<Booster> boosters;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> loosePanel;
    bool canClickItem = true;
    bool isBombActivated = false;
    engine::Ref<engine::GameObject> bombTopBar;
    engine::Ref<engine::GameObject> scoreBar;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> percentText;
    engine::OptionalRef<engine::GameObject>
        effects;  // where explosion effects play (the board when unset)
    engine::OptionalRef<engine::GameObject>
        flyLayer;  // above the game interface: where blasted pieces fly
    int currentScore = 0;
    int percentToSpawnEscapeTarget = 0;
    int animalNum = 0;

    void SetLevel(LevelLayout* layout);
    void DecreaseMoves(int n);
    void DelayedGameOverCheck();
    void CheckTargetDone();
    bool IsTargetCompleted() const;
    void DecreaseTargetCollection(int id);
    // How many more of target kind `id` the level needs (0 for a kind it does not count).
    int Remaining(int id) const;
    void IncreaseScore();
    void DoFillUp();
    engine::GameObject* GetRandomExplosion() const;
    GameType GetGameType() const;
    void OnClickNext();

    // A level is placed and has not ended yet.
    bool IsPlaying() const { return layout_ && !ended_; }
    bool HasEnded() const { return ended_; }
    // Taps reach the board: the level runs, the board is not filling or shuffling.
    bool TapsAllowed() const { return IsPlaying() && canClickItem && !shuffling; }
    bool shuffling = false;
    LevelLayout* currentLevel() const { return layout_.Get(); }
    engine::PhysicsWorld* world() const;
    // An explosion effect at a point in board units.
    void ShowExplosion(engine::Vec2 units);
    // A tap on an item of the board.
    void OnItemTapped(MatchItem& item);
    // The bomb went off: every bomb booster is disarmed and one charge is used.
    void BombUsed();
    void SetBombArmed(bool armed);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine EndCheckAfterDelay();
    engine::Routine FillUp(int prevProgression);
    void ShowMoves();
    void Win();
    void Lose();
    TargetUI* Target(int i) const;

    static inline PublishedInstance<GameManager> instance_;
    engine::Handle<LevelLayout> layout_;
    bool ended_ = false;
    engine::RoutineHandle fillRoutine_;
};

}  // namespace blast
