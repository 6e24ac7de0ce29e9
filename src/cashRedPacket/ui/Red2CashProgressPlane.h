#pragma once
// The strategy-"B" main-screen bar of progress toward the next cash chance: the songs still
// needed, a button that repeats that text in the tips window and one that opens the rules.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

class Red2CashProgressPlane : public engine::Component {
public:
    engine::Ref<engine::Button> getCashBtn;
    engine::Ref<engine::Text> cashProgressDesc;
    engine::Ref<engine::Image> cashProgressValue;
    engine::Ref<engine::Image> progressBg;
    engine::OptionalRef<engine::Text> tips;
    engine::OptionalRef<engine::Button> lotteryExplainBtn;
    float progressBgWidth = 0, progressBgHeight = 0;

    void CheckOpenState();
    void RefreshProgress();
    void SetProgress(float v);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
};

}  // namespace vumo::cashRedPacket
