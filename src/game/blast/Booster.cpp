#include "game/blast/Booster.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/MessageHandler.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/GameManager.h"
#include "game/blast/ItemSpawner.h"
#include "game/blast/LevelManager.h"
#include "game/blast/MatchItem.h"

namespace blast {
namespace Prefs = engine::PlayerPrefs;

namespace {
void Message(const char* text, engine::Color color) {
    if (MessageHandler* m = MessageHandler::Instance())
        m->ShowMessage(text, board::kMessageSeconds, color);
}

std::vector<Booster*> AllBoosters() {
    std::vector<Booster*> out;
    for (auto& root : engine::Engine::Get().Scenes().ActiveScene().roots())
        for (Booster* b : root->GetComponentsInChildren<Booster>(true)) out.push_back(b);
    return out;
}
}  // namespace

void Booster::Reflect(engine::FieldVisitor& v) {
    v.Field("type", type, kRewardTypeNames);
    v.Field("currentCount", currentCount);
    v.Field("countText", countText);
    v.Field("price", price);
}

std::string Booster::Key(RewardType t) {
    return "BOOSTER_" + RewardTypeName(t);
}

int Booster::Count(RewardType t) {
    return Prefs::GetInt(Key(t), 0);
}

void Booster::AddCharges(RewardType t, int num) {
    Prefs::SetInt(Key(t), std::max(0, Count(t) + num));
    for (Booster* b : AllBoosters())
        if (b->type == t) b->Refresh();
}

void Booster::Refresh() {
    currentCount = Count(type);
    if (auto* t = countText.Get()) t->text = "x" + std::to_string(currentCount);
}

void Booster::Awake() {
    engine::Handle<Booster> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (!self) return;
            if (self->type == RewardType::BOMB)
                self->OnClickBomb();
            else
                self->OnClickBooster();
        });
}

bool Booster::UseCharge() {
    Refresh();
    if (currentCount <= 0) return false;
    AddCharges(type, -1);
    return true;
}

void Booster::OnClickBooster() {
    GameManager* gm = GameManager::instance();
    // Boosters work on a running board only, and not while items are being shuffled.
    if (!gm || !gm->IsPlaying() || gm->shuffling) return;
    Refresh();
    if (currentCount <= 0) {
        if (LevelManager* levels = LevelManager::instance()) levels->OpenShop();
        return;
    }
    if (type == RewardType::ITEM_SHUFFLER) {
        UseCharge();
        Message("Items shuffled", kGreen);
        ShuffleItems();
    } else if (type == RewardType::MORE_MOVES) {
        UseCharge();
        gm->DecreaseMoves(-5);
        Message("+5 Moves", kGreen);
        gm->ShowExplosion({0, 0});
    }
}

void Booster::OnClickBomb() {
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->IsPlaying() || gm->shuffling) return;
    Refresh();
    if (currentCount <= 0) {
        if (LevelManager* levels = LevelManager::instance()) levels->OpenShop();
        return;
    }
    gm->SetBombArmed(!gm->isBombActivated);
}

void Booster::BuyBooster() {
    CurrencyManager* coins = CurrencyManager::instance();
    if (!coins || coins->coins < float(price)) {
        Message("You do not have enough coins", kRed);
        return;
    }
    Message("Item Purchased", kGreen);
    coins->AddCoins(float(-price));
    AddCharges(type, 1);
}

void Booster::ShuffleItems() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    gm->shuffling = true;
    // The routine runs on the game manager: this button may be hidden while it plays.
    gm->StartRoutine(Shuffle(), "Booster.Shuffle");
}

engine::Routine Booster::Shuffle() {
    GameManager* gm = GameManager::instance();
    ItemSpawner* spawner = ItemSpawner::instance();
    engine::PhysicsWorld* world = gm ? gm->world() : nullptr;
    if (!gm || !spawner || !world) {
        if (gm) gm->shuffling = false;
        co_return;
    }
    engine::Handle<GameManager> manager(gm);
    std::vector<engine::Handle<MatchItem>> items;
    std::vector<engine::Vec2> targets;
    for (MatchItem* item : spawner->gameObject().GetComponentsInChildren<MatchItem>()) {
        if (item->isDestroyed) continue;
        items.emplace_back(item);
        targets.push_back(item->transform().position().xy());
    }
    gm->ShowExplosion({0, 0});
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
