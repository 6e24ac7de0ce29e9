/*
 * Shows one picture of the set by index, on the assigned image or else on this object's own.
 */
#include "game/PlayerHead.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void PlayerHead::Reflect(engine::FieldVisitor& v) {
    v.Field("HeadSprites", HeadSprites);
    v.Field("Head", Head);
}

bool PlayerHead::SetSprite(int index) {
    if (index < 0 || index >= int(HeadSprites.size())) return false;
    auto* image = Head.Get();
    if (!image) image = GetComponent<engine::Image>();
    // A missing image still counts as success.
    if (image) image->sprite = HeadSprites[size_t(index)];
    return true;
}
