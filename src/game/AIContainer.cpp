/*
 * Holds the rivals of one row and places them. Receive takes the seat at once and starts the
 * flight to the row's origin; when the flight ends, Refresh lays out the whole row by its curves.
 */
#include "game/AIContainer.h"

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/AIItem.h"

void AIContainer::Reflect(engine::FieldVisitor& v) {
    v.Field("Count", Count);
    v.Field("vertical", vertical);
    v.Field("ScaleCurve", ScaleCurve);
    v.Field("PosCurve", PosCurve);
    v.Field("MaxScale", MaxScale);
    v.Field("Width", Width);
    v.Field("startPos", startPos);
    v.Field("worldUnit", worldUnit);
}

bool AIContainer::Receive(AIItem* item, bool isChange) {
    if (!item || Full()) return false;
    // Seated before the flight, so Full already counts rivals on their way.
    AiItems.emplace_back(item);
    engine::GameObject& go = item->gameObject();
    go.SetParent(&gameObject(), true);
    engine::RectTransform& t = go.transform();
    t.localScale = {1, 1, 1};
    go.SetActive(true);
    if (!isChange) {
        // Flies in from the row's side of the screen, at a random height.
        float y = engine::Random::Range(-5.5f, 5.5f);
        engine::RectTransform* screen = transform().parent();
        while (screen && screen->parent()) screen = screen->parent();
        engine::Vec2 centre =
            screen ? screen->LocalToWorld().Apply(screen->rect().Center()) : engine::Vec2{};
        // With worldUnit 128 and vertical -1, the flight starts 256 pixels left of the centre of
        // the topmost parent and at most 704 above or below it.
        t.SetPosition(engine::Vec3(centre.x + 2.f * float(vertical) * worldUnit,
                                   centre.y + y * worldUnit, 0));
    }
    engine::Tweens::Kill(&t);
    // The row or the rival may be destroyed during the half second; the handles let the callback
    // notice.
    engine::Handle<AIContainer> self(this);
    engine::Handle<AIItem> rival(item);
    engine::DoLocalMove(t, {0, 0, 0}, 0.5f).OnComplete([self, rival] {
        if (!self || !rival) return;
        rival->gameObject().SetAsLastSibling();
        self->Refresh();
    });
    return true;
}

void AIContainer::Remove(AIItem* item) {
    engine::Handle<AIItem> h(item);
    std::erase_if(AiItems, [&](auto& x) { return !x || x == h; });
}

void AIContainer::Refresh() {
    // Dead handles go first, because the loop below uses every entry unchecked.
    std::erase_if(AiItems, [](auto& x) { return !x; });
    float n = float(AiItems.size());
    for (size_t i = 0; i < AiItems.size(); ++i) {
        // Runs up to 1 at the last rival: two rivals get 0.5 and 1, a single one gets 1. An empty
        // row skips the loop, so n is never a zero divisor.
        float t = float(i + 1) / n;
        engine::RectTransform& tr = AiItems[i]->transform();
        float s = GetScale(t);
        tr.localScale = {s, s, 1};
        tr.SetLocalPosition({GetPosition(t) * float(vertical), 0, 0});
    }
}
