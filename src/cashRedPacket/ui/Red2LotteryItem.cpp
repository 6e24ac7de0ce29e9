#include "cashRedPacket/ui/Red2LotteryItem.h"

#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/render/TextLayout.h"

namespace vumo::cashRedPacket {

void Red2LotteryItem::Reflect(engine::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("num", num);
}

void Red2LotteryItem::Init(const NewDrawTemplate& prize) {
    if (engine::Text* text = num.Get()) text->text = engine::TextLayout::EscapeMarkup(prize.desc);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    engine::Image* image = icon.Get();
    if (!manager || !image) return;
    if (auto sprite = manager->GetCashSpriteByMoney(prize.bonusNum)) image->SetSprite(sprite);
}

}  // namespace vumo::cashRedPacket
