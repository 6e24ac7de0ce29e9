#pragma once
// The shared sprites of the lottery and slot-machine items: digits, the four reward kinds and
// the host's props. Sprites are sprite sources (engine::Sprite::Load sources); "" is no sprite.
// Made on first use from the layout "RedPacketImageManager" and kept across scenes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"

namespace vumo::cashRedPacket {

class RedPacketImageManager : public engine::Component {
public:
    static constexpr int kFirstPropsBonusType = 101;

    static RedPacketImageManager* Instance();

    std::vector<std::string> NumsSprites;  // digits 0 to 9
    std::string QuestionSprite;
    std::string rmbSprite;
    std::string redPacketSprite;
    std::string luckStarSprite;
    std::string weChatCashSprite;
    std::vector<std::string> propsSprites;

    // Digit `num`; the question mark for anything outside 0 to 9 (or a missing digit).
    const std::string& GetSpriteByNum(int num) const;
    // 1 red packet, 2 WeChat cash, 3 yuan, 4 lucky star, 101 and up the props; else "".
    const std::string& GetSpriteByBonusType(int bonusType) const;
    void AddPropsSprite(std::vector<std::string> sprites) { propsSprites = std::move(sprites); }

    void Reflect(engine::FieldVisitor& v) override;
    void OnDestroy() override;

private:
    static inline PublishedInstance<RedPacketImageManager> instance_;
};

}  // namespace vumo::cashRedPacket
