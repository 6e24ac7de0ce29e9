/*
 * Keeps one target's remaining count and writes it to the label after each change made here.
 */
#include "game/blast/TargetUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace blast {

void TargetUI::Reflect(engine::FieldVisitor& v) {
    v.Field("amountText", amountText);
    v.Field("picture", picture);
    v.Field("remainingItemNum", remainingItemNum);
}

void TargetUI::SetUp(int amount, const engine::GameObject* pictureFrom) {
    remainingItemNum = amount;
    Show();
    auto* image = picture.Get();
    // Without a source image the sprite and colour stay as they were; only the number changes.
    auto* source = pictureFrom ? pictureFrom->GetComponent<engine::Image>() : nullptr;
    if (image && source) {
        image->sprite = source->sprite;
        image->color = source->color;
    }
}

void TargetUI::DecreaseItemNum() {
    // The count stops at zero, so surplus items of a finished kind neither go negative nor log
    // again.
    if (remainingItemNum <= 0) return;
    if (--remainingItemNum == 0) engine::Log::Info("Target done");
    Show();
}

void TargetUI::Show() {
    if (auto* t = amountText.Get()) t->text = std::to_string(remainingItemNum);
}

}  // namespace blast
