/*
 * Keeps a rival's sprite name and puts it on an image; when none is found, only the name is kept.
 */
#include "game/AIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void AIItem::Reflect(engine::FieldVisitor& v) {
    v.Field("pos", pos);
    v.Field("image", image);
}

void AIItem::Init(const std::string& sprite) {
    sprite_ = sprite;
    auto* img = image.Get();
    if (!img) img = GetComponent<engine::Image>();
    if (img) img->sprite = sprite;
}
