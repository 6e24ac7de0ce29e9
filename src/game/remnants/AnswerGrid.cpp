/*
 * Runs one cell that holds an expected character and a filled one. A tap goes to
 * PictureFillManager::OnCell. Fill judges the character at once in isRight but shows only the
 * waiting look; SetState turns each later state into sprite, colours and selection mark.
 */
#include "game/remnants/AnswerGrid.h"

#include "engine/core/GameObject.h"
#include "engine/render/HtmlColor.h"
#include "framework/ui/UiHelpers.h"
#include "game/remnants/PictureFillManager.h"

namespace {
constexpr engine::Color kRed{0.9f, 0.22f, 0.21f, 1};
}

void AnswerGrid::Reflect(engine::FieldVisitor& v) {
    v.Field("word", word);
    v.Field("back", back);
    v.Field("content", content);
    v.Field("onclick", onclick);
    v.Field("fillSprites", fillSprites);
    v.Field("Default", Default);
}

void AnswerGrid::Awake() {
    // The listener holds a handle rather than this, so a tap after the cell is gone finds null and
    // does nothing.
    engine::Handle<AnswerGrid> self(this);
    onclick->onClick.AddListener([self] {
        PictureFillManager* fill = PictureFillManager::Instance();
        if (AnswerGrid* grid = self.Get(); grid && fill) fill->OnCell(*grid);
    });
}

void AnswerGrid::Fill(const std::string& character, int tileId) {
    word->text = character;
    fillId = tileId;
    // wordChar must be set before Fill: the comparison is made once, here, and is not repeated if
    // wordChar changes.
    isRight = character == wordChar;
    SetState(GridState::WaitInspection);
}

void AnswerGrid::Sprite(size_t i) {
    // An index past the list leaves the current sprite in place.
    if (i < fillSprites.size()) content->sprite = fillSprites[i];
}

void AnswerGrid::SetState(GridState next, bool byTap) {
    // Saved before state is overwritten, because Selection colours the word red only when the cell
    // comes from Fail.
    const GridState previous = state;
    state = next;
    word->color = Default;
    auto showBack = [this](bool on) { vumo::uiframework::SetActive(back, on); };
    switch (next) {
        case GridState::Static:
            showBack(false);
            Sprite(2);
            break;
        case GridState::Selection:
            if (byTap) {
                Sprite(0);
                content->color = engine::Color::White();
            }
            if (previous == GridState::Fail) word->color = kRed;
            showBack(true);
            break;
        case GridState::Success:
            showBack(false);
            Sprite(1);
            content->color = engine::Color::White();
            word->color = engine::Color::White();
            break;
        case GridState::Fail:
            showBack(false);
            word->color = engine::Color::White();
            content->color = kRed;
            break;
        case GridState::WaitInspection:
            Sprite(2);
            showBack(false);
            break;
        case GridState::Alternative:
            showBack(false);
            Sprite(0);
            content->color = engine::Color::White();
            break;
    }
}

// Static comes with sprite 0 here, whereas SetState(Static) shows sprite 2. The expected character
// is cleared as well, so it must be given again before the next Fill.
void AnswerGrid::Reset() {
    word->text.clear();
    fillId = -1;
    isRight = false;
    wordChar.clear();
    Sprite(0);
    content->color = engine::Color::White();
    vumo::uiframework::SetActive(back, false);
    state = GridState::Static;
    word->color = Default;
}
