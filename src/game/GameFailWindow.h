#pragma once
// The fail window: after a first wrong answer it offers a revive (a rewarded video, then the
// same level again) and releases the skip link after a two-second count; otherwise its main
// button moves straight on. Skipping asks the game server for the next level in server mode.
#include "engine/core/Routine.h"
#include "framework/UIWindowBase.h"

namespace GameNet {
struct GCData_Next_Pass;
}

class GameFailWindow : public UIWindowBase {
public:
    engine::ObjectRef btlBtn;       // main button
    engine::ObjectRef nextBtnText;  // its label
    engine::ObjectRef nextBtn;      // the skip link
    engine::ObjectRef next;         // the skip link's text
    engine::ObjectRef nextLine;
    engine::ObjectRef text_nextCash;
    engine::ObjectRef native;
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
