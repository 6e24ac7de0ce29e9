#pragma once
// The main-screen bar of progress toward the next cash chance (the cumulative passes of the
// cash-chance table), with a red packet that shakes once the chance is reached and opens the
// withdraw window.
#include <vector>

#include "cashRedPacket/core/CountData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

class Red2TaskPlane : public engine::Component {
public:
    engine::Ref<engine::Text> mainDesc;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressBg;
    engine::Ref<engine::Image> progressValue;
    engine::Ref<engine::Button> redPacketBtn;
    engine::OptionalRef<engine::GameObject> canCashTipsIcon;
    float progressBgWidth = 0, progressBgHeight = 0;
    float rotateAngle = 15;
    float rotateDuration = 0.1f;

    // The passes needed for the next chance, and those done of them.
    struct Progress {
        int target = 0, done = 0;
    };
    static Progress Compute(int totalCashDrawCount, int surplusCashDrawTime, int totalPassCount,
                            const std::vector<int>& needs);

    void Refresh();
    void RefreshCountData(const CountData& countData);
    bool isShaking() const { return redRainBtnShake.IsPlaying(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::SequenceRef redRainBtnShake;
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
};

}  // namespace vumo::cashRedPacket
