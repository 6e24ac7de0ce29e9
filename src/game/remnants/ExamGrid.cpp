/*
 * Drives one cell's look and its three tweens. Fill and Blank set the content, Success and Fail
 * show the verdict, and Leave lowers and fades the cell until Reset brings it back. Awake must run
 * first, since Leave and Reset use the positions it records.
 */
#include "game/remnants/ExamGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/sound/SoundManager.h"

void ExamGrid::Reflect(engine::FieldVisitor& v) {
    v.Field("CanvasGroup", CanvasGroup);
    v.Field("image", image);
    v.Field("word", word);
    v.Field("fillSprites", fillSprites);
    v.Field("Default", Default);
}

void ExamGrid::Awake() {
    initPos = transform().anchoredPosition;
    movePos = initPos - engine::Vec2{0, 20};
}

void ExamGrid::OnDestroy() {
    KillTweens();
}

void ExamGrid::KillTweens() {
    pulse_.Kill();
    fade_.Kill();
    move_.Kill();
}

void ExamGrid::SetState(ExamState next) {
    state = next;
    word->color = Default;
    // The state's number is the sprite index, so reordering ExamState means reordering
    // fillSprites.
    if (size_t i = size_t(next); i < fillSprites.size()) image->sprite = fillSprites[i];
}

void ExamGrid::Fill(const std::string& character) {
    word->text = character;
    SetState(ExamState::Static);
}

void ExamGrid::Blank() {
    word->text.clear();
    SetState(ExamState::Selection);
}

void ExamGrid::Success() {
    pulse_.Kill();
    transform().localScale = {1, 1, 1};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ture");
    engine::Handle<ExamGrid> self(this);
    // The state stays as it was until the pulse ends, 0.2 seconds after the call.
    pulse_ = engine::Tweens::Sequence();
    pulse_.Append(engine::DoScale(transform(), 1.2f, 0.1f))
        .Append(engine::DoScale(transform(), 1, 0.1f))
        .AppendCallback([self] {
            if (ExamGrid* grid = self.Get()) {
                grid->SetState(ExamState::Success);
                // SetState puts the word back to Default, so white has to come after it.
                grid->word->color = engine::Color::White();
            }
        });
}

void ExamGrid::Fail() {
    SetState(ExamState::Fail);
}

void ExamGrid::Leave() {
    fade_.Kill();
    move_.Kill();
    fade_ = engine::DoFade(*CanvasGroup, 0, 0.3f);
    move_ = engine::DoAnchorPos(transform(), movePos, 0.3f);
}

void ExamGrid::Reset() {
    // Tweens stop first, or a running Leave would go on moving and fading the restored cell.
    KillTweens();
    transform().anchoredPosition = initPos;
    transform().localScale = {1, 1, 1};
    CanvasGroup->alpha = 1;
    SetState(ExamState::Static);
}
