#pragma once
// One row of the title ladder: the title and its unlocking level, coloured by whether the
// player has passed it, holds it now, has yet to reach it, or holds the last one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/template/FameObject.h"

class FameItem : public engine::Component {
public:
    engine::Ref<engine::Text> fame, fameUnlockLevelId;
    engine::OptionalRef<engine::Image> state, sign;
    std::vector<std::string> stateSprites, signSprites;  // sprite sources, three each

    void GetInfo(int gradeId, const FameObject& row);

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Show(const std::string& title, const std::string& unlock, size_t sprite);
};
