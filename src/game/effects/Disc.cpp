/*
 * Turns an object about its z axis and can run endless scale and colour tweens beside the turning.
 * Start parses the colour names and builds the tweens, while Update handles only the angle. A
 * source that is not playing therefore halts the turning but not the tweens.
 */
#include "game/effects/Disc.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/HtmlColor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void Disc::Reflect(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("isScale", isScale);
    v.Field("isColor", isColor);
    v.Field("a", a);
    v.Field("Image", Image);
    v.Field("source", source);
    v.Field("Colors", colorNames);
}

void Disc::Start() {
    if (isScale) engine::DoScale(transform(), 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Image* image = Image.Get();
    Colors.clear();
    for (const auto& name : colorNames)
        if (engine::Color c; engine::ParseHtmlColor(name, c)) Colors.push_back(c);
    if (!isColor || Colors.empty() || !image) return;
    // Each parsed colour takes the shared alpha, whatever alpha its name carried.
    for (auto& c : Colors) c.a = a;
    mSequence = engine::Tweens::Sequence();
    for (const auto& c : Colors) mSequence.Append(engine::DoColor(*image, c, 0.4f));
    mSequence.SetLoops(-1, engine::LoopType::Yoyo);
}

void Disc::Update() {
    if (source && !source->isPlaying()) return;
    rotate += speed;
    // At 0.1 per frame, 359.95 becomes 360.05 and wraps to 0.05.
    if (rotate >= 360) rotate -= 360;
    transform().localEulerZ = rotate;
}

void Disc::OnDestroy() {
    mSequence.Kill();
}
