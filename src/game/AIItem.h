#pragma once
// One fake rival: an avatar and the seat it took (x: the choice, y: the row).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class AIItem : public engine::Component {
public:
    engine::Vec2 pos{-1, -1};
    engine::OptionalRef<engine::Image> image;  // the avatar; this object's image when unset

    void Init(const std::string& sprite);
    void SetPos(float x, float y) { pos = {x, y}; }
    const std::string& sprite() const { return sprite_; }

    void Reflect(engine::FieldVisitor& v) override;

private:
    std::string sprite_;
};
