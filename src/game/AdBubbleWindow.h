#pragma once
// The bubble's reward window: lives or gold, taken once on close or twice over after a video.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIWindowBase.h"
#include "game/AdBubbleWindowData.h"

class AdBubbleWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> CloseBtn, AdBtn;
    engine::Ref<engine::Text> rewardTitle;
    engine::Ref<engine::Image> rewardImage;
    engine::OptionalRef<engine::GameObject> native;  // where the native ad goes
    std::vector<std::string> sprites;                // reward picture per type
    std::shared_ptr<AdBubbleWindowData> adBubbleWindowData;
    int reward = 0;
    AdBubbleType type = AdBubbleType::lives;

    void OnInit() override;
    using UIWindowBase::OnShow;
    void OnShow(const std::shared_ptr<UIEventData>& data) override;
    void OnHide() override;
    void CloseHandler();
    void AdBtnHandler();
    void Reward(AdBubbleType type, int multiple, int reward);
    void WindowClose();

    void Reflect(engine::FieldVisitor& v) override;

private:
    bool granted_ = false;  // one grant per showing
};
