/*
 * Plays one round of the puzzle at a time. NewIdiom deals the characters and clears the selection,
 * then Select picks a cell. A tapped tile goes through OnTile into the selected cell, a tapped
 * cell gives its tile back through OnCell, and Select ends by asking CheckEnd whether the row is
 * full. CheckEnd starts one of two timed sequences, and busy_ turns taps and tips away until that
 * sequence clears it. The selection index, the cells' fillId and the tiles' shown state have to
 * change together.
 */
#include "game/remnants/PictureFillManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"

namespace {
void Play(const char* sound) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(sound);
}
}  // namespace

void PictureFillManager::Reflect(engine::FieldVisitor& v) {
    v.Field("rect", rect);
    v.Field("fillLayout", fillLayout);
    v.Field("Answer", Answer);
    v.Field("PictureGrids", PictureGrids);
    v.Field("AnswerGrids", AnswerGrids);
    v.Field("waitShow", waitShow);
}

void PictureFillManager::Awake() {
    instance_ = engine::Handle<PictureFillManager>(this);
    // The row's resting x, read before any shake; FailSequence swings away from it and puts it
    // back.
    answerX_ = Answer->transform().anchoredPosition.x;
}

void PictureFillManager::OnDestroy() {
    if (engine::GameObject* row = Answer.Get()) engine::Tweens::Kill(&row->transform());
    // Cleared only when it still points here, so a newer manager that has already taken the slot
    // in its own Awake keeps it.
    if (instance_.Get() == this) instance_.Reset();
}

std::vector<std::string> PictureFillManager::SplitChars(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: 一 is E4 B8 80, and E4 >> 4 is 0xE, so three bytes are
        // taken. A text cut off inside its last character is harmless, as substr stops at the end.
        const size_t n = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void PictureFillManager::Init() {
    engine::GameObject* area = rect.Get();
    engine::GridLayoutGroup* layout = fillLayout.Get();
    if (!area || !layout) return;
    // Square tiles: a third of the area's height on squat screens, else a column's width.
    const engine::Vec2 size = area->transform().size();
    // The screen's shape (the window's canvas is not sized yet when it loads).
    auto* ui = engine::Engine::Get().GetService<engine::UIService>();
    const engine::Vec2 screen = ui ? ui->screenSize() : engine::Vec2{720, 1280};
    const float aspect = screen.x > 0 ? screen.y / screen.x : 0;
    // A 720 by 1280 screen has an aspect of 1.78, so the width decides: an area 600 wide with 4
    // columns and a spacing of 10 gives 150 - 10 = 140.
    float side =
        aspect <= 1.35f ? size.y / 3 : size.x / float(std::max(1, layout->constraintCount));
    side -= layout->spacing.x;
    layout->cellSize = {side, side};
    // Then the layout lets go, so tiles keep their places when some hide.
    engine::Handle<engine::GridLayoutGroup> held(layout);
    // The delay leaves the layout time to place the tiles at the new size before it is switched
    // off. The handle gives null if the layout is gone by then.
    engine::Tweens::DelayedCall(0.2f, [held] {
        if (engine::GridLayoutGroup* l = held.Get()) l->SetEnabled(false);
    }).SetTarget(engine::Handle<engine::Object>(this));
}

// Gives null for -1, the value of curSelectedGrid when nothing is selected, so callers test the
// pointer and not the index.
AnswerGrid* PictureFillManager::Cell(int i) const {
    return i >= 0 && size_t(i) < AnswerGrids.size() ? AnswerGrids[size_t(i)] : nullptr;
}

// Tiles are found by id and not by character because an idiom can repeat one: 不仁不义 needs two
// separate tiles for 不.
PictureGrid* PictureFillManager::TileById(int id) const {
    for (size_t i = 0; i < PictureGrids.size(); ++i)
        if (PictureGrid* tile = PictureGrids[i]; tile && tile->id == id) return tile;
    return nullptr;
}

void PictureFillManager::NewIdiom(const std::string& idiom) {
    curChars = SplitChars(idiom);
    curSelectedGrid = -1;
    for (size_t i = 0; i < AnswerGrids.size(); ++i)
        if (AnswerGrid* cell = AnswerGrids[i]) {
            cell->Reset();
            // Written after Reset, the order that OnCell and ResetRound also keep; cells past the
            // idiom's end expect an empty string.
            cell->wordChar = i < curChars.size() ? curChars[i] : std::string();
        }
    // A real shuffle: every order equally likely.
    std::vector<std::string> shuffled = curChars;
    engine::Random::Shuffle(shuffled);
    for (size_t i = 0; i < PictureGrids.size(); ++i)
        if (PictureGrid* tile = PictureGrids[i]) {
            // The tile's index becomes its id. Tiles left over are reset, and their empty wordChar
            // keeps them hidden in ResetRound.
            if (i < shuffled.size())
                tile->Show(shuffled[i], int(i));
            else
                tile->Reset();
        }
}

void PictureFillManager::SelectCell(int i, bool byTap) {
    curSelectedGrid = i;
    if (AnswerGrid* cell = Cell(i)) cell->SetState(GridState::Selection, byTap);
}

void PictureFillManager::Select() {
    if (curSelectedGrid < 0) {
        SelectCell(0, false);
    } else {
        // Takes the first empty cell from the left, not the one after the current: with 0 and 2
        // filled it is 1. A full row falls back to 0, and CheckEnd then takes over.
        int next = 0;
        for (size_t i = 0; i < AnswerGrids.size(); ++i)
            if (AnswerGrids[i] && AnswerGrids[i]->Empty()) {
                next = int(i);
                break;
            }
        SelectCell(next, false);
    }
    CheckEnd();
}

void PictureFillManager::CheckEnd() {
    bool wrong = false;
    for (size_t i = 0; i < AnswerGrids.size(); ++i) {
        AnswerGrid* cell = AnswerGrids[i];
        if (!cell || cell->Empty()) return;
        wrong = wrong || !cell->isRight;
    }
    // Set before the routine starts, so no tap can change the row while it is being judged.
    busy_ = true;
    StartRoutine(wrong ? FailSequence() : SuccessSequence(), "PictureFillManager.End");
}

void PictureFillManager::OnTile(PictureGrid& tile) {
    AnswerGrid* cell = Cell(curSelectedGrid);
    // Testing Shown also stops one tile from being placed in two cells.
    if (busy_ || !cell || !tile.Shown()) return;
    // A filled cell gives its tile back first.
    if (!cell->Empty())
        if (PictureGrid* old = TileById(cell->fillId)) old->SetShown(true);
    tile.SetShown(false);
    // Overwrites the cell's content, so the old tile had to be looked up by fillId before this.
    cell->Fill(tile.wordChar, tile.id);
    Select();
}

void PictureFillManager::OnCell(AnswerGrid& cell) {
    if (busy_ || cell.Empty()) return;
    if (PictureGrid* tile = TileById(cell.fillId)) tile->SetShown(true);
    const std::string expected = cell.wordChar;
    cell.Reset();
    cell.wordChar = expected;
    // The cell selected until now loses its highlight and gets a look that fits whether it is
    // empty, failed or filled.
    if (AnswerGrid* before = Cell(curSelectedGrid); before && before != &cell) {
        if (before->Empty())
            before->SetState(GridState::Alternative);
        else if (before->state == GridState::Fail)
            vumo::uiframework::SetActive(before->back, false);
        else
            before->SetState(GridState::WaitInspection);
    }
    for (size_t i = 0; i < AnswerGrids.size(); ++i)
        if (AnswerGrids[i] == &cell) SelectCell(int(i), true);
}

// Places the right character in the selected cell by the same path as a tap. Returns false when
// nothing was placed, for instance because the tile needed already sits in another cell.
bool PictureFillManager::Tips() {
    AnswerGrid* cell = Cell(curSelectedGrid);
    if (busy_ || !cell || !cell->Empty()) return false;
    for (size_t i = 0; i < PictureGrids.size(); ++i)
        if (PictureGrid* tile = PictureGrids[i];
            tile && tile->Shown() && tile->wordChar == cell->wordChar) {
            OnTile(*tile);
            return true;
        }
    return false;
}

// Every cell empties and every tile shows its character again, so the player can retry.
void PictureFillManager::ResetRound() {
    for (size_t i = 0; i < AnswerGrids.size(); ++i)
        if (AnswerGrid* cell = AnswerGrids[i]) {
            const std::string expected = cell->wordChar;
            cell->Reset();
            cell->wordChar = expected;
        }
    for (size_t i = 0; i < PictureGrids.size(); ++i)
        if (PictureGrid* tile = PictureGrids[i]; tile && !tile->wordChar.empty())
            tile->SetShown(true);
    // Makes the next Select start again at cell 0.
    curSelectedGrid = -1;
}

engine::Routine PictureFillManager::FailSequence() {
    Play("false");
    for (size_t i = 0; i < AnswerGrids.size(); ++i)
        if (AnswerGrid* cell = AnswerGrids[i]) cell->SetState(GridState::Fail);
    co_await engine::WaitSeconds{0.5f};
    auto& row = Answer->transform();
    engine::DoAnchorPosX(row, answerX_ + 5, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(6, engine::LoopType::Yoyo);
    co_await engine::WaitSeconds{0.5f};
    // Six passes of 0.1 s take 0.6 s, longer than the 0.5 s wait, so the shake is stopped midway
    // and x is restored by hand.
    engine::Tweens::Kill(&row);
    row.anchoredPosition.x = answerX_;
    // Must come before Select, whose CheckEnd would otherwise find the row still full and start
    // this sequence again.
    ResetRound();
    busy_ = false;
    Select();
}

engine::Routine PictureFillManager::SuccessSequence() {
    for (size_t i = 0; i < AnswerGrids.size(); ++i) {
        AnswerGrid* cell = AnswerGrids[i];
        if (!cell) continue;
        Play("ture");
        auto pulse = engine::Tweens::Sequence();
        pulse.Append(engine::DoScale(cell->transform(), 1.2f, 0.1f))
            .Append(engine::DoScale(cell->transform(), 1, 0.1f));
        cell->SetState(GridState::Success);
        // Cells light up one after another: four cells at 0.1 s, plus the 0.3 s below, make 0.7 s
        // before onSuccess.
        co_await engine::WaitSeconds{waitShow};
    }
    co_await engine::WaitSeconds{0.3f};
    busy_ = false;
    // Comes last because the callback may close the window this component belongs to; nothing here
    // is touched afterwards.
    if (onSuccess) onSuccess();
}
