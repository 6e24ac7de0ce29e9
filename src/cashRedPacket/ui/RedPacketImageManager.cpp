/*
 * Looks up sprite sources by digit or bonus type and manages the one shared object that holds
 * them. Instance returns the published object or makes one; if the layout gives no such component,
 * one is added with empty sprite fields. The lookups return references into those fields, so a
 * props reference must not be kept across AddPropsSprite, which replaces the list.
 */
#include "cashRedPacket/ui/RedPacketImageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"

namespace vumo::cashRedPacket {

namespace {
const std::string kNone;
}

RedPacketImageManager* RedPacketImageManager::Instance() {
    // An object already being destroyed is passed over, so the caller gets a new one.
    if (RedPacketImageManager* held = instance_.Get(); held && !held->IsDestroying()) return held;
    engine::GameObject* root = engine::Layout::Instantiate("RedPacketImageManager");
    RedPacketImageManager* manager = root ? root->GetComponent<RedPacketImageManager>() : nullptr;
    if (!manager) {
        engine::Log::Error("RedPacketImageManager: the layout RedPacketImageManager is missing");
        if (!root) root = engine::GameObject::Create("RedPacketImageManager");
        manager = root->AddComponent<RedPacketImageManager>();
    }
    engine::DontDestroyOnLoad(root);
    instance_.Publish(manager);
    return manager;
}

void RedPacketImageManager::OnDestroy() {
    instance_.Withdraw(this);
}

const std::string& RedPacketImageManager::GetSpriteByNum(int num) const {
    // The list can be shorter than ten: with eight sprites, 8 gives the question mark.
    if (num < 0 || num > 9 || size_t(num) >= NumsSprites.size()) return QuestionSprite;
    return NumsSprites[size_t(num)];
}

const std::string& RedPacketImageManager::GetSpriteByBonusType(int bonusType) const {
    switch (bonusType) {
        case 1:
            return redPacketSprite;
        case 2:
            return weChatCashSprite;
        case 3:
            return rmbSprite;
        case 4:
            return luckStarSprite;
        default:
            break;
    }
    // Types below 101 without a case above, such as 0 or 5, have no sprite; 101 gives index 0 and
    // 103 index 2.
    if (bonusType < kFirstPropsBonusType) return kNone;
    size_t index = size_t(bonusType - kFirstPropsBonusType);
    return index < propsSprites.size() ? propsSprites[index] : kNone;
}

void RedPacketImageManager::Reflect(engine::FieldVisitor& v) {
    v.Field("NumsSprites", NumsSprites);
    v.Field("QuestionSprite", QuestionSprite);
    v.Field("rmbSprite", rmbSprite);
    v.Field("redPacketSprite", redPacketSprite);
    v.Field("luckStarSprite", luckStarSprite);
    v.Field("weChatCashSprite", weChatCashSprite);
    v.Field("propsSprites", propsSprites);
}

}  // namespace vumo::cashRedPacket
