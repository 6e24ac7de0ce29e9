#pragma once
// The fail window: after a first wrong answer it offers a revive (a rewarded video, then the
// same level again) and releases the skip link after a two-second count; otherwise its main
// button moves straight on. Skipping asks the game server for the next level in server mode.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIWindowBase.h"

namespace GameNet {
struct GCData_Next_Pass;
}

class GameFailWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> btlBtn;     // main button
    engine::Ref<engine::Text> nextBtnText;  // its label
    engine::Ref<engine::Button> nextBtn;    // the skip link
    engine::Ref<engine::Text> next;         // the skip link's text
    engine::OptionalRef<engine::GameObject> nextLine;
    engine::OptionalRef<engine::Text> text_nextCash;
    engine::OptionalRef<engine::GameObject> native;
    bool isSecondTime = false;
    bool canNext = false;

    using UIWindowBase::OnShow;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void BackToLife();
    void Next();
    void OnNextPass(const GameNet::GCData_Next_Pass& reply);

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine CountDown();
    void NextLevelStep();
    engine::RoutineHandle countdown_;
};
