/*
 * Start launches an endless linear yoyo scale tween toward `animValue`, with `animDuration`
 * seconds for each leg, when `type` is HuXi; with None the object keeps its scale.
 */
#include "framework/gameui/ImageAnim.h"

#include "engine/tween/TransformTweens.h"

namespace {
constexpr const char* kAnimTypeNames[] = {"None", "HuXi"};
}

void ImageAnim::Reflect(engine::FieldVisitor& v) {
    v.Field("type", type, kAnimTypeNames);
    v.Field("animValue", animValue);
    v.Field("animDuration", animDuration);
}

void ImageAnim::Start() {
    if (type != AnimType::HuXi) return;
    engine::DoScale(transform(), animValue, animDuration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
