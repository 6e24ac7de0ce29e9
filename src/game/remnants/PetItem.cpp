/*
 * Shows one pet and reports taps on it. Show keeps a copy of the pet in data, and the listener
 * reads the id from there, so a tap reports the pet shown last.
 */
#include "game/remnants/PetItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

void PetItem::Reflect(engine::FieldVisitor& v) {
    v.Field("click", click);
    v.Field("pet", pet);
    v.Field("nickname", nickname);
    v.Field("skill", skill);
    v.Field("state", state);
}

void PetItem::Awake() {
    engine::Handle<PetItem> self(this);
    if (engine::Button* button = click.Get())
        button->onClick.AddListener([self] {
            if (PetItem* item = self.Get(); item && item->call) item->call(item->data.pet_id);
        });
}

// A locked pet leaves the switch and gets its price instead of a fixed text: a cost_gold of 500
// gives "500金币解锁".
std::string PetItem::StateText(const PetData& pet, State shown) {
    switch (shown) {
        case State::InUse:
            return "使用中";
        case State::Owned:
            return "点击使用";
        case State::Locked:
            break;
    }
    return engine::Str(pet.cost_gold, "金币解锁");
}

void PetItem::Show(const PetData& shownPet, State shown) {
    data = shownPet;
    // Labels without markup: the names come from data, shown as typed.
    if (engine::Text* text = nickname.Get()) text->text = shownPet.pet_nickname;
    if (engine::Text* text = skill.Get()) text->text = shownPet.skill_1;
    if (engine::Text* text = state.Get()) text->text = StateText(shownPet, shown);
    // White restores the picture's own colours when a row first shown as locked is shown again as
    // owned.
    if (engine::Image* image = pet.Get())
        image->color =
            shown == State::Locked ? engine::Color{0.35f, 0.35f, 0.4f, 1} : engine::Color::White();
}
