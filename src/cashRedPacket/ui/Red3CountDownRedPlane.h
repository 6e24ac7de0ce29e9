#pragma once
// The countdown red packet of the strategy-"C" screen, tied to the 88 draw: it counts down, and
// once the time is up a tap claims a red packet whose reward adds 88 draws. A hand points at it
// for 5 s when the 88 draw window sends the player here.
#include <string>

#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/RedPacketEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"

namespace vumo::cashRedPacket {

class GCRed3CountRed;

class Red3CountDownRedPlane : public engine::Component {
public:
    static constexpr float kHandSeconds = 5;
    // The live plane, or null.
    static Red3CountDownRedPlane* Instance() { return instance_.Get(); }
    static void ResetInstance() { instance_ = {}; }
    static bool isGetOver();

    engine::Ref<engine::GameObject> allObj;
    engine::Ref<engine::Button> mainBtn;
    engine::Ref<engine::Text> remainTimeText;
    engine::Ref<engine::GameObject> handTips;
    engine::Ref<engine::Text> lockTips;
    std::string unLockSprite;  // sprite sources
    std::string lockSprite;
    bool isShowHand = false;
    float HandShowCount = 0;
    bool isInit = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

    void InitMainBtn();
    void RefreshTime(const CountData& countData);
    void RefreshTime();
    void OnClick();
    void ShowGuideTips(GuideType type);
    // Applies a claim whether or not the plane still lives, then shows the reward.
    static void OnReceiveMsg(const GCRed3CountRed& reply);

private:
    void SetButtonSprite(const std::string& sprite);
    void StopShake();
    engine::SequenceRef mainBtnAnim_;
    vumo::uiframework::FEventConnection loginConnection_, guideConnection_, countConnection_;
    static inline engine::Handle<Red3CountDownRedPlane> instance_;
};

}  // namespace vumo::cashRedPacket
