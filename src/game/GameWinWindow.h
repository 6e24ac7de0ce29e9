#pragma once
// The win window of the offline mode: pays the level reward, advances the level counter and
// drops its panel in from above; Next starts the next level (after the level-end ad pacing).
#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/gameui/UIWindowBase.h"
#include "game/GameWinWindowData.h"

class GameWinWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> Next;
    engine::Ref<engine::GameObject> Content;             // the panel that drops in
    engine::OptionalRef<engine::Image> fan;              // filled after the drop
    engine::OptionalRef<engine::GameObject> overEffect;  // shown when the entry ends
    engine::AnimationCurve curve;                        // easing of the drop
    engine::OptionalRef<engine::GameObject> native;      // the native ad's area
    std::shared_ptr<GameWinWindowData> gameWinWindowData;
    int goldReward = 0;

    void OnInit() override;
    // Shown without a record, the window runs the same with an empty one.
    void OnShow() override { OnShow(nullptr); }
    void OnShow(const std::shared_ptr<UIEventData>& data) override;
    void OnHide() override;
    void OnNext();

    void Reflect(engine::FieldVisitor& v) override;

private:
    void PlayEntry();
    engine::Vec2 contentHome_;
    engine::TweenRef entry_;
};
