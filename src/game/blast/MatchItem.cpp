/*
 * Takes pieces off the board and reports them to the GameManager. A tapped item goes to the
 * GameManager, and items leave either alone through CheckBomb or as a touching group through
 * ChainReaction. Both end in DestroyItem, which counts an item once. An animal leaves when it
 * touches a boundary during play. Both kinds of piece use FlyOff, which takes them out of the
 * physics simulation before they move to the target corner.
 */
#include "game/blast/MatchItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Graphic.h"
#include "game/blast/BlastSignals.h"
#include "game/blast/BlastTypes.h"
#include "game/blast/GameManager.h"

namespace blast {
namespace {

engine::Routine FlyOffRoutine(engine::Handle<engine::GameObject> piece, engine::Vec2 from,
                              engine::Vec2 to) {
    for (float t = 0; t < 1;) {
        // Waits before it moves, so the piece is first touched a frame after the start; the handle
        // is checked after the wait because the piece may be gone by then.
        co_await engine::NextFrame{};
        engine::GameObject* go = piece.Get();
        if (!go) co_return;
        t = std::min(1.f, t + engine::Time::deltaTime() / board::kFlyOffSeconds);
        engine::Vec2 at = engine::Vec2::Lerp(from, to, t);
        go->transform().SetPosition({at.x, at.y, 0});
        // Shrinks from 1.2 to 0.3 of full size; halfway, at t = 0.5, the scale is 0.75.
        float s = engine::Lerp(1.2f, 0.3f, t);
        go->transform().localScale = {s, s, 1};
    }
    engine::Destroy(piece.Get());
}

}  // namespace

void FlyOff(engine::Component& piece) {
    engine::GameObject& go = piece.gameObject();
    // The target starts out equal to the origin, so without a physics world the piece shrinks on
    // the spot.
    engine::Vec2 from = go.transform().position().xy(), to = from;
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(go))
        to = world->ToCanvas(board::kFlyOffTarget);
    // Out of the simulation: it neither falls nor touches anything on its way.
    for (auto* collider : go.GetComponents<engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* body = go.GetComponent<engine::Rigidbody2D>()) {
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
        body->SetEnabled(false);
    }
    if (auto* image = go.GetComponent<engine::Graphic>()) image->raycastTarget = false;
    // Over the game interface while it flies to its counter.
    GameManager* gm = GameManager::instance();
    // The piece keeps its world position under the new parent, so the origin taken above still
    // holds.
    if (engine::GameObject* layer = gm ? gm->flyLayer.Get() : nullptr)
        go.SetParent(layer, true);
    else
        go.SetAsLastSibling();
    piece.StartRoutine(FlyOffRoutine(engine::Handle<engine::GameObject>(&go), from, to), "FlyOff");
}

// ---- MatchItem ----

void MatchItem::Reflect(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("isDestroyed", isDestroyed);
}

void MatchItem::OnPointerDown(engine::PointerEventData&) {
    if (GameManager* gm = GameManager::instance()) gm->OnItemTapped(*this);
}

// Position in physics units: straight from the body while it is simulated, otherwise converted
// from the canvas position.
engine::Vec2 MatchItem::UnitsPosition() const {
    if (auto* body = GetComponent<engine::Rigidbody2D>(); body && body->simulated())
        return body->position();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(gameObject());
    return world ? world->ToUnits(transform().position().xy()) : engine::Vec2{};
}

// Removes just this item, whatever its neighbours are, and makes no DecreaseMoves call of its own.
// BombUsed comes after the item has been destroyed and counted.
bool MatchItem::CheckBomb() {
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->isBombActivated) return false;
    gm->ShowExplosion(UnitsPosition());
    gm->DoFillUp();  // the score bar shows the blasted item's points like a group's
    DestroyItem();
    gm->BombUsed();
    return true;
}

std::vector<MatchItem*> MatchItem::GetNeighbouringSameItems() const {
    std::vector<MatchItem*> out;
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(gameObject());
    if (!world) return out;
    // The circle is centred on this item, so its own collider is normally among the results and a
    // lone item yields a list of one. An item with several colliders can turn up more than once,
    // hence the search for duplicates.
    for (engine::Collider2D* c : world->OverlapCircle(UnitsPosition(), board::kNeighbourRadius)) {
        auto* other = c->GetComponent<MatchItem>();
        if (other && other->id == id && !other->isDestroyed &&
            std::find(out.begin(), out.end(), other) == out.end())
            out.push_back(other);
    }
    return out;
}

void MatchItem::ChainReaction(bool isStarter) {
    if (isDestroyed) return;
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    if (isStarter) {
        // A lone item is no group: it stays, and the tap costs no move. A larger group costs one
        // move whatever its size. A call with isStarter false skips this test and the charge.
        if (GetNeighbouringSameItems().size() <= 1) return;
        gm->DoFillUp();
        gm->ShowExplosion(UnitsPosition());
        gm->DecreaseMoves(1);
    }
    // Flood fill over touching items of this kind, the tapped one first.
    std::vector<engine::Handle<MatchItem>> pending{engine::Handle<MatchItem>(this)};
    while (!pending.empty()) {
        // An item can be queued by several neighbours, and isDestroyed makes the later entries
        // drop out. In a row A, B, C with A tapped, A queues B, B queues C, and C finds nobody
        // left.
        MatchItem* item = pending.back().Get();
        pending.pop_back();
        if (!item || item->isDestroyed) continue;
        // Collected before DestroyItem, while the item's body and colliders are still in the
        // simulation and it still sits on the board.
        std::vector<MatchItem*> neighbours = item->GetNeighbouringSameItems();
        item->DestroyItem();
        for (MatchItem* n : neighbours)
            if (n != item && !n->isDestroyed) pending.emplace_back(n);
    }
}

void MatchItem::DestroyItem() {
    if (isDestroyed) return;
    // Set before the calls below, so that a repeated or nested call cannot count the item twice.
    isDestroyed = true;
    ChainAnim();
    if (BlastSignals::leftBoard) BlastSignals::leftBoard();
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    // Only these two game types count items; in an Escape level removing an item changes no target
    // and no score.
    if (gm->GetGameType() == GameType::CollectTarget) gm->DecreaseTargetCollection(id);
    if (gm->GetGameType() == GameType::Score) gm->IncreaseScore();
}

// ---- TargetAnimal ----

void TargetAnimal::Reflect(engine::FieldVisitor& v) {
    v.Field("id", id);
}

void TargetAnimal::OnContactBegin2D(engine::Collider2D&, engine::Collider2D& other) {
    if (rescued || other.gameObject().name().find("Boundary") == std::string::npos) return;
    GameManager* gm = GameManager::instance();
    // Once the level is over the board stays as it is.
    if (!gm || !gm->IsPlaying()) return;
    // Marked at once, so a second contact does not count the same animal again.
    rescued = true;
    gm->DecreaseTargetCollection(id);
    gm->ShowExplosion(engine::PhysicsWorld::Of(gameObject())->ToUnits(transform().position().xy()));
    ChainAnim();
    if (BlastSignals::leftBoard) BlastSignals::leftBoard();
    // Comes last, after the counter has gone down, so the check includes this animal.
    gm->CheckTargetDone();
}

}  // namespace blast
