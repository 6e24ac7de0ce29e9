#pragma once
// One row of the ranking: medal for the first three, place, name, score and head picture.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PlayerHead.h"

namespace GameNet {
struct RankEntity;
}

class RankItem : public engine::Component {
public:
    std::vector<std::string> RankSprites;  // three medals
    engine::Ref<engine::Text> RankText, PlayerName, Level;
    engine::Ref<engine::Image> RankImage;  // the medal
    engine::Ref<::PlayerHead> PlayerHead;

    void GetInfo(int index, const GameNet::RankEntity& entry);

    void Reflect(engine::FieldVisitor& v) override;
};
