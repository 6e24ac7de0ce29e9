/*
 * Fills a wheel cell from its prize template and switches its highlight as the running light
 * moves, with a tips image for 88 cells and a tick sound for 100 cells.
 */
#include "cashRedPacket/ui/Red3WheelItem.h"

#include "cashRedPacket/ui/Red3State.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "cashRedPacket/ui/RedPacketSoundManager.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

void Red3WheelItem::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("icon", icon);
    v.Field("frameAnim", frameAnim);
    v.Field("desc", desc);
}

void Red3WheelItem::Init(const SingleDrawTemplate& prize) {
    template_ = prize;
    vumo::uiframework::SetText(desc, Red3State::Escaped(prize.desc));
    if (engine::Image* image = icon.Get()) {
        if (RedPacketImageManager* images = RedPacketImageManager::Instance())
            image->sprite = images->GetSpriteByBonusType(prize.bonusType);
        // Comes after the sprite change, because the native size is that of the sprite now set.
        image->SetNativeSize();
    }
}

void Red3WheelItem::SetChose(bool chose) {
    // isChose starts false while the frame object may still be active, so its real state is
    // compared too and a first SetChose(false) hides it.
    if (chose == isChose && frameAnim && frameAnim->activeSelf() == chose) return;
    isChose = chose;
    vumo::uiframework::SetActive(frameAnim, chose);
}

void Red3Wheel88Item::Reflect(engine::FieldVisitor& v) {
    Red3WheelItem::Reflect(v);
    v.Field("tips", tips);
}

void Red3Wheel88Item::ShowTips(bool show) {
    vumo::uiframework::SetActive(tips, show);
}

void Red3Wheel100Item::PlaySound() const {
    // To be called before SetChose(true), which would silence it.
    if (!isChose) RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem, 1);
}

}  // namespace vumo::cashRedPacket
