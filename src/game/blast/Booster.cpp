/*
 * Handles the booster buttons: a click spends a charge on an effect, toggles the bomb, or asks for
 * the shop when no charge is left. Awake routes the click by type, and the handlers act only while
 * GameManager has a level running and no shuffle under way. Counts change through AddCharges,
 * which stores the new value before the buttons of that type redraw. A shuffle is handed to the
 * board through BlastSignals, and the GameManager flag raised for it stays up until the routine
 * lowers it.
 */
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
#include "game/blast/BlastSignals.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/GameManager.h"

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

// The stored count never drops below zero: with 1 charge and num -3 it becomes 0. Saving comes
// first because Refresh reads the count back from the preference.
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
    // The listener tests a handle, so a click after this component is gone does nothing. The type
    // is read at click time.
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
        if (BlastSignals::shopWanted) BlastSignals::shopWanted();
        return;
    }
    if (type == RewardType::ITEM_SHUFFLER) {
        UseCharge();
        Message("Items shuffled", kGreen);
        ShuffleItems();
    } else if (type == RewardType::MORE_MOVES) {
        UseCharge();
        // A negative decrease adds moves: 3 left becomes 8. DecreaseMoves also closes the board to
        // taps until its delayed end check opens it again.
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
        if (BlastSignals::shopWanted) BlastSignals::shopWanted();
        return;
    }
    // Arming is a free toggle; the charge is taken in GameManager::BombUsed.
    gm->SetBombArmed(!gm->isBombActivated);
}

void Booster::BuyBooster() {
    CurrencyManager* coins = CurrencyManager::instance();
    // A balance equal to the price is enough: 100 coins buy an item of price 100 and leave 0.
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
    // Raised before the routine starts, since the routine itself lowers it, on its first step when
    // there is no board to shuffle.
    gm->shuffling = true;
    // The routine runs on the game manager: this button may be hidden while it plays.
    gm->StartRoutine(Shuffle(), "Booster.Shuffle");
}

engine::Routine Booster::Shuffle() {
    if (!BlastSignals::shuffleBoard) {
        // No board has woken: nothing to move.
        if (GameManager* gm = GameManager::instance()) gm->shuffling = false;
        co_return;
    }
    engine::Routine board = BlastSignals::shuffleBoard();
    co_await std::move(board);
}

}  // namespace blast
