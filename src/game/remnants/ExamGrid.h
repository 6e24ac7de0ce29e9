#pragma once
// One character cell of the exam mode: shows a character or a blank to fill, lights up when
// answered right, and slides down and fades out when the exam moves on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/remnants/PuzzleRecords.h"

class ExamGrid : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> word;
    std::vector<std::string> fillSprites;  // one per ExamState, in its order
    engine::Color Default = engine::Color::Black();
    engine::Vec2 initPos, movePos;  // where it rests, and 20 below: where it leaves to
    ExamState state = ExamState::Static;

    void Fill(const std::string& character);
    void Blank();
    // Pulses with the sound "ture", then shows Success.
    void Success();
    void Fail();
    void Leave();
    void Reset();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void SetState(ExamState next);
    void KillTweens();

    engine::SequenceRef pulse_;
    engine::TweenRef fade_, move_;
};
