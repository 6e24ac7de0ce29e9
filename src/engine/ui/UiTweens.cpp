/*
 * Builds tweens that read and write one field of a UI component through a pair of lambdas. The
 * lambdas hold a raw pointer, so the handle passed beside them must name the same component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

TweenRef DoFade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<float>(
        Handle<Object>(g), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to,
        duration);
}

TweenRef DoFade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To<float>(
        Handle<Object>(g), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

TweenRef DoColor(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<Color>(
        Handle<Object>(g), [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

// The setter clamps to 0..1, so a tween towards 1.5 holds the image at 1 once it passes full.
TweenRef DoFillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Tweens::To<float>(
        Handle<Object>(i), [i] { return i->fillAmount; },
        [i](float v) { i->fillAmount = Clamp01(v); }, to, duration);
}

}  // namespace engine
