/*
 * Fills the board with random pieces, keeps it full while the level runs, and moves the items
 * about for the shuffle booster. Start launches Spawn, which drops pieces one at a time through
 * CreateItem, opens the board to taps and then tops it up. The leftBoard signal lowers the count
 * that Spawn compares with itemNumber. The shuffle is a separate static routine that lowers the
 * GameManager's shuffling flag when it is done.
 */
#include "game/blast/ItemSpawner.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/blast/BlastSignals.h"
#include "game/blast/BlastTypes.h"
#include "game/blast/GameManager.h"
#include "game/blast/MatchItem.h"

namespace blast {

void ItemSpawner::Reflect(engine::FieldVisitor& v) {
    v.Field("currentItemNumber", currentItemNumber);
    v.Field("itemNumber", itemNumber);
    v.Field("itemVariations", itemVariations);
}

void ItemSpawner::Awake() {
    instance_.Publish(this);
    BlastSignals::leftBoard = [] {
        if (ItemSpawner* spawner = instance()) --spawner->currentItemNumber;
    };
    BlastSignals::shuffleBoard = &ItemSpawner::ShuffleBoard;
}

void ItemSpawner::OnDestroy() {
    instance_.Withdraw(this);
}

void ItemSpawner::Start() {
    StartRoutine(Spawn(itemNumber), "ItemSpawner.Spawn");
}

engine::Routine ItemSpawner::Spawn(int num) {
    filling_ = true;
    if (GameManager* gm = GameManager::instance()) gm->canClickItem = false;
    for (int i = 0; i < num; ++i) {
        CreateItem();
        co_await engine::WaitSeconds{board::kSpawnInterval};
    }
    filling_ = false;
    if (GameManager* gm = GameManager::instance(); gm && gm->IsPlaying() && gm->currentMoves > 0)
        gm->canClickItem = true;
    // Topping up stops with the level.
    while (true) {
        co_await engine::WaitSeconds{board::kSpawnInterval};
        GameManager* gm = GameManager::instance();
        if (!gm || !gm->IsPlaying()) co_return;
        // At most one piece is added per interval, so a large blast refills gradually.
        if (currentItemNumber < itemNumber) CreateItem();
    }
}

engine::GameObject* ItemSpawner::CreateItem() {
    GameManager* gm = GameManager::instance();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(gameObject());
    if (!gm || !world) return nullptr;
    engine::GameObject* templ = nullptr;
    int kind = 0;
    bool animal = false;
    // Animals come once half a board lies below them: one dropped onto the bare floor would be
    // rescued before the player has made a move.
    const bool animalsAllowed = created_ >= itemNumber / 2;
    // Counts calls, not pieces on the board, so pieces leaving do not lower it. With itemNumber
    // 40, animals are held back until 20 calls have been made.
    ++created_;
    if (gm->GetGameType() == GameType::Escape && animalsAllowed && !gm->animals.empty() &&
        gm->animalNum > 0 && engine::Random::Range(0, 99) < gm->percentToSpawnEscapeTarget) {
        // Only kinds still needed, and no more of a kind than are still needed: animals that
        // count for nothing would crowd the items off the board.
        const int kinds = std::min(int(gm->animals.size()), gm->animalNum);
        // Animals on the board are set against those needed: with 2 needed and 2 present the kind
        // is skipped, with 3 needed and 1 present it may be drawn. If no kind is wanted, an
        // ordinary item is made below.
        std::vector<int> onBoard(size_t(kinds), 0), wanted;
        for (TargetAnimal* a : gameObject().GetComponentsInChildren<TargetAnimal>())
            if (!a->rescued && a->id >= 0 && a->id < kinds) ++onBoard[size_t(a->id)];
        for (int k = 0; k < kinds; ++k)
            if (onBoard[size_t(k)] < gm->Remaining(k)) wanted.push_back(k);
        if (!wanted.empty()) {
            kind = wanted[size_t(engine::Random::Range(0, int(wanted.size()) - 1))];
            templ = gm->animals[size_t(kind)];
            animal = true;
        }
    }
    if (!animal && !gm->items.empty()) {
        // itemVariations limits the kinds in use: 6 templates and 4 variations draw from 0 to 3.
        // The floor of 1 keeps the range valid, so 0 variations gives kind 0.
        kind = engine::Random::Range(
            0, std::max(1, std::min(int(gm->items.size()), itemVariations)) - 1);
        templ = gm->items[size_t(kind)];
    }
    if (!templ) return nullptr;
    engine::GameObject* go = engine::Layout::Clone(*templ, &gameObject());
    if (!go) return nullptr;
    if (animal) {
        if (auto* a = go->GetComponent<TargetAnimal>()) a->id = kind;
    } else if (auto* item = go->GetComponent<MatchItem>()) {
        item->id = kind;
    }
    engine::Vec2 units{engine::Random::Range(board::kSpawnMinX, board::kSpawnMaxX),
                       engine::Random::Range(board::kSpawnMinY, board::kSpawnMaxY)};
    engine::Vec2 at = world->ToCanvas(units);
    go->transform().SetPosition({at.x, at.y, 0});
    go->SetActive(true);
    ++currentItemNumber;
    return go;
}

// Every item takes another's place (the shuffle booster); the routine runs on the game manager.
engine::Routine ItemSpawner::ShuffleBoard() {
    GameManager* gm = GameManager::instance();
    ItemSpawner* spawner = instance();
    engine::PhysicsWorld* world = gm ? gm->world() : nullptr;
    if (!gm || !spawner || !world) {
        // The flag was raised before this routine started, so it is lowered on this way out too;
        // otherwise taps and boosters would stay blocked.
        if (gm) gm->shuffling = false;
        co_return;
    }
    // The routine lasts many frames, so the manager and the items are held by handles that can be
    // tested after a wait.
    engine::Handle<GameManager> manager(gm);
    std::vector<engine::Handle<MatchItem>> items;
    // Each item starts paired with its own place, and only the places are permuted below. For
    // places A, B, C, swapping index 2 with 0 and then 1 with 0 gives B, C, A, so no item keeps
    // its place. A lone item stays where it is.
    std::vector<engine::Vec2> targets;
    for (MatchItem* item : spawner->gameObject().GetComponentsInChildren<MatchItem>()) {
        if (item->isDestroyed) continue;
        items.emplace_back(item);
        targets.push_back(item->transform().position().xy());
    }
    gm->ShowExplosion({0, 0});
    // Static bodies keep physics from moving the items while the loop below places them.
    for (auto& h : items)
        if (auto* body = h->GetComponent<engine::Rigidbody2D>())
            body->SetBodyType(engine::Rigidbody2D::BodyType::Static);
    // Every item takes another's place (one cycle through all of them).
    for (int i = int(targets.size()) - 1; i > 0; --i)
        std::swap(targets[size_t(i)], targets[size_t(engine::Random::Range(0, i - 1))]);
    for (float t = 0; t < 1;) {
        co_await engine::NextFrame{};
        t = std::min(1.f, t + engine::Time::deltaTime() / board::kShuffleSeconds);
        for (size_t i = 0; i < items.size(); ++i) {
            MatchItem* item = items[i].Get();
            if (!item || item->isDestroyed) continue;
            engine::Vec2 now = item->transform().position().xy();
            // Each step covers a share t of the distance still left, measured from the current
            // position. In the last frame t is 1, which puts the item on its target.
            engine::Vec2 to = engine::Vec2::Lerp(now, targets[i], t);
            item->transform().SetPosition({to.x, to.y, 0});
        }
    }
    for (auto& h : items)
        if (h && !h->isDestroyed)
            if (auto* body = h->GetComponent<engine::Rigidbody2D>())
                body->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
    if (!manager) co_return;
    manager->shuffling = false;
    manager->ShowExplosion({0, 0});
}

}  // namespace blast
