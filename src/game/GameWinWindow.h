#pragma once
// The win window of the offline mode: pays the level reward, advances the level counter and
// drops its panel in from above; Next starts the next level (after the level-end ad pacing).
#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "framework/UIWindowBase.h"
#include "game/GameWinWindowData.h"

class GameWinWindow : public UIWindowBase {
public:
    engine::ObjectRef Next;        // button
    engine::ObjectRef Content;     // the panel that drops in
    engine::ObjectRef fan;         // image filled after the drop
    engine::ObjectRef overEffect;  // shown when the entry ends
    engine::AnimationCurve curve;  // easing of the drop
    engine::ObjectRef native;      // the native ad's area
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
