#include "game/remnants/PictureGrid.h"

#include "engine/core/GameObject.h"
#include "game/remnants/PictureFillManager.h"

void PictureGrid::Reflect(engine::FieldVisitor& v) {
    v.Field("word", word);
    v.Field("fill", fill);
}

void PictureGrid::Awake() {
    engine::Handle<PictureGrid> self(this);
    fill->onClick.AddListener([self] {
        PictureFillManager* manager = PictureFillManager::Instance();
        if (PictureGrid* tile = self.Get(); tile && manager) manager->OnTile(*tile);
    });
}

// The tile's button carries its look, so showing and hiding is the button's object; the tile
// itself keeps its place in the grid.
void PictureGrid::SetShown(bool on) {
    engine::GameObject& button = fill->gameObject();
    if (button.activeSelf() != on) button.SetActive(on);
}

bool PictureGrid::Shown() const {
    return fill->gameObject().activeSelf();
}

void PictureGrid::Show(const std::string& character, int tileId) {
    id = tileId;
    wordChar = character;
    word->text = character;
    SetShown(true);
}

void PictureGrid::Reset() {
    wordChar.clear();
    word->text.clear();
    SetShown(false);
}
