/*
 * Sets a head image and a body image from one index, using a shared helper that wraps the index
 * into each sprite list.
 */
#include "game/effects/EmperorManager.h"

namespace {
void Take(engine::Image* image, const std::vector<std::string>& sprites, int index) {
    // Index mod 7, and never past the list the layout gives (nor before its start).
    const int n = std::min<int>(7, int(sprites.size()));
    if (!image || n == 0) return;
    // Adding 7 brings a negative remainder back into range: -1 gives 6, and 9 gives 2. With a list
    // of five, 6 wraps once more to 1.
    image->sprite = sprites[size_t(((index % 7) + 7) % 7 % n)];
    image->SetNativeSize();
}
}  // namespace

void EmperorManager::Reflect(engine::FieldVisitor& v) {
    v.Field("EmperorHeads", EmperorHeads);
    v.Field("EmperorBodys", EmperorBodys);
    v.Field("EmperorHead", EmperorHead);
    v.Field("EmperorBody", EmperorBody);
}

void EmperorManager::Awake() {
    instance_ = engine::Handle<EmperorManager>(this);
}

void EmperorManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void EmperorManager::Changer(int index) {
    Take(EmperorHead.Get(), EmperorHeads, index);
    Take(EmperorBody.Get(), EmperorBodys, index);
}
