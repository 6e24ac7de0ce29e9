/*
 * Turns a screen size into one uniform scale and lays the root rectangle out so that its scaled
 * size equals the screen.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // Screen 1440x1280 against 720x1280 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Apply(Vec2 screen) {
    float s = ScaleFor(screen);
    RectTransform& rt = transform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    // With both anchors equal, sizeDelta is the size itself: 1440x2560 at scale 2 becomes
    // 720x1280.
    rt.sizeDelta = screen / s;
    rt.localScale = {s, s, 1};
    rt.localEulerZ = 0;
    rt.SetPosition({0, 0, 0});  // a root canvas covers the screen wherever it hangs
}

void CanvasScaler::Reflect(FieldVisitor& v) {
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
