/*
 * Drives a small demo screen: each tap raises a counter, rewrites the label and punches the
 * badge's scale, while the badge pulses from start to destruction.
 */
#include "setup/EngineDemo.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace songquiz {

void EngineDemo::Reflect(engine::FieldVisitor& v) {
    v.Field("counterLabel", counterLabel);
    v.Field("tapButton", tapButton);
    v.Field("badge", badge);
}

void EngineDemo::Start() {
    if (auto* button = tapButton.Get<engine::Button>()) {
        button->onClick.AddListener([this] {
            ++taps_;
            if (auto* label = counterLabel.Get<engine::Text>())
                label->text = engine::Format("点击次数: {0}", taps_);
            if (auto* b = badge.Get()) engine::DoPunchScale(b->transform(), {0.4f, 0.4f, 0}, 0.3f);
        });
    }
    if (auto* b = badge.Get())
        pulse_ = engine::DoScale(b->transform(), 1.2f, 0.6f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

// The pulse loops without end (-1), so it never finishes by itself and has to be killed along with
// the component.
void EngineDemo::OnDestroy() {
    pulse_.Kill();
}

}  // namespace songquiz
