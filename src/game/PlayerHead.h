#pragma once
// A player's head picture, one of a fixed set.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class PlayerHead : public engine::Component {
public:
    std::vector<std::string> HeadSprites;
    engine::OptionalRef<engine::Image> Head;  // this object's image when unset

    // False, changing nothing, for an index outside the set.
    bool SetSprite(int index);

    void Reflect(engine::FieldVisitor& v) override;
};
