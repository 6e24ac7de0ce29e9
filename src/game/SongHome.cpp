/*
 * Animates one carousel card. Start gives the halo an endless pulse, while StartRotate and
 * StopRotate flip isStart, which Update tests before it turns the disc and the ring in opposite
 * directions. The angle survives a stop, so a card brought forward again turns on from where it
 * stood.
 */
#include "game/SongHome.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"

namespace ui = vumo::uiframework;

void SongHome::Reflect(engine::FieldVisitor& v) {
    v.Field("Images", Images);
    v.Field("SongTypeName", SongTypeName);
    v.Field("curType", curType);
}

engine::GameObject* SongHome::ImageAt(size_t i) const {
    return Images.ObjectAt(i);
}

void SongHome::Start() {
    if (engine::GameObject* halo = ImageAt(0))
        engine::DoScale(halo->transform(), 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo);
}

void SongHome::Init(int type, const std::string& sprite) {
    curType = type;
    if (engine::Image* disc = Images[3]) disc->sprite = sprite;
    ui::SetText(SongTypeName, GameBrisko::Game::Common::GameplayConstants::GetSongTypeName(type));
}

void SongHome::StartRotate(bool fromDrag) {
    if (fromDrag) ui::Toast("切换成功，下一关生效");
    isStart = true;
    for (size_t i : {size_t(0), size_t(1)})
        if (engine::GameObject* go = ImageAt(i)) go->SetActive(true);
}

void SongHome::StopRotate() {
    isStart = false;
    for (size_t i : {size_t(0), size_t(1)})
        if (engine::GameObject* go = ImageAt(i)) go->SetActive(false);
}

void SongHome::Update() {
    if (!isStart) return;
    // The step is a fixed 0.1 per Update: ten running updates from 0 leave the disc at about 1 and
    // the ring at about -1.
    rotate += 0.1f;
    if (engine::GameObject* disc = ImageAt(3)) disc->transform().localEulerZ = rotate;
    if (engine::GameObject* ring = ImageAt(1)) ring->transform().localEulerZ = -rotate;
}
