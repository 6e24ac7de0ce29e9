#pragma once
// One row of the ranking: medal for the first three, place, name, score and head picture.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace GameNet {
struct RankEntity;
}

class RankItem : public engine::Component {
public:
    std::vector<std::string> RankSprites;  // three medals
    engine::ObjectRef RankText, RankImage, PlayerName, Level, PlayerHead;

    void GetInfo(int index, const GameNet::RankEntity& entry);

    void Reflect(engine::FieldVisitor& v) override;
};
