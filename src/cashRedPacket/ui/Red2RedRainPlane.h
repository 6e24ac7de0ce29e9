#pragma once
// The strategy-"B" red-packet rain: a shaking button that, once its countdown has run out,
// asks the server for a rain (CGRedRain) and lets packets fall for 3 s. The reward the server
// paid shows once the rain is over (or a falling packet was tapped) and the reply is in; a tap
// while the countdown runs opens the countdown window.
#include <memory>
#include <vector>

#include "cashRedPacket/core/CountData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

class GCRedRain;

class Red2RedRainPlane : public engine::Component {
public:
    static constexpr float kRainSeconds = 3;

    struct RedRainItem {
        engine::Handle<engine::GameObject> obj;
        float speed = 0;  // layout units per second
    };

    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::GameObject> redPacketClone;
    engine::Ref<engine::GameObject> redRainParent;
    engine::Ref<engine::Text> buttonTips;
    engine::Ref<engine::GameObject> allParent;
    float rotateAngle = 15;
    float rotateDuration = 0.1f;

    std::vector<RedRainItem> redRainList;
    float createIntervalCount = 0;
    float createTimeCount = 0;
    bool isStartCreateRedRain = false;
    bool isOverRedRainMove = true;
    bool isOpenRewardWindow = false;
    float createInterval = 0;
    // The rain's packets are over (or one was tapped) and wait for the reply to show it.
    bool isRainOver = false;
    bool isRequest = false;

    void CheckShowState();
    void RefreshButtonTips(const CountData& countData);
    void OnRedBtnClick();
    void OnReceiveRedRain(const GCRedRain& reply);
    void CreateRedRain();
    void OpenRewardWindow();
    void ClearRedRain();
    bool isRaining() const { return !redRainList.empty() || isStartCreateRedRain; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::GameObject* NewPacket();  // hidden, its tap bound
    void MakePacket(float xFrom, float xTo, engine::Vec2 screen);
    void ShowRewardWhenReady();
    engine::SequenceRef redRainBtnShake;
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
    // Packets of earlier rains, kept hidden for the next one.
    std::vector<engine::Handle<engine::GameObject>> pool_;
};

}  // namespace vumo::cashRedPacket
