#pragma once
// One pet of the pet window: its name, skill and state; a tap hands its id to the window.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/remnants/PuzzleRecords.h"

class PetItem : public engine::Component {
public:
    enum class State { Locked, Owned, InUse };

    engine::Ref<engine::Button> click;
    engine::Ref<engine::Image> pet;
    engine::Ref<engine::Text> nickname, skill, state;
    std::function<void(int)> call;
    PetData data;

    void Show(const PetData& pet, State shown);
    static std::string StateText(const PetData& pet, State shown);

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
