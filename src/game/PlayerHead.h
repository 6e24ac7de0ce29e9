#pragma once
// A player's head picture, one of a fixed set.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class PlayerHead : public engine::Component {
public:
    std::vector<std::string> HeadSprites;
    engine::ObjectRef Head;  // image (this object's when unset)

    // False, changing nothing, for an index outside the set.
    bool SetSprite(int index);

    void Reflect(engine::FieldVisitor& v) override;
};
