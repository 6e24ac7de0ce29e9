#pragma once
// The lucky wheel: eight prize segments around a ring. A spin asks the game server for the
// result; the highlight then runs around the ring, speeds up, slows down and stops on the
// segment the server chose, blinks, and the window hands out the prize (gold, hints, or the
// note of a cash packet whose money the server has already added). Closing during a spin pays
// the pending prize at once.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/GameWindow.h"
#include "framework/gameui/UIEventData.h"
#include "game/WheelWindowCtrl.h"
#include "net/GCData.h"

// Whether the opener was showing a native ad.
struct WheelWindowData : UIEventData {
    bool nativeState = false;
};

// One segment of the ring.
class WheelData : public engine::Component {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardDesc;
    engine::Ref<engine::Image> Selection;

    void Reflect(engine::FieldVisitor& v) override;
};

class WheelWindow
    : public vumo::uiframework::Window<WheelWindow, WheelWindowCtrl, WheelWindowData> {
public:
    static constexpr int kSegments = 8;

    std::vector<engine::Handle<WheelData>> wheelDatas;
    bool isStart = false;    // a spin runs
    bool isRequest = false;  // a spin request is on the wire
    int lastResult = -1;     // the segment whose prize is due; -1 none
    int reward = 0;          // the segment where the highlight stops
    int index = 0;
    int realIndex = 0;
    float wait = 0.3f;
    float wheeltime = 0.3f;
    float wheeltimeInc = 0.05f;
    bool isReward = false;  // stopping allowed
    std::optional<GameNet::GCData_Turntable_Trigger_v2> gcTurnTable;

    void OnInit() override;
    // params() is the opener's record, or null.
    void OnShow() override;
    void OnHide() override;
    // The spin button: one request at a time, none while a spin runs.
    void RequestWheel();
    void OnReply(const GameNet::GCData_Turntable_Trigger_v2& reply);
    // The close button: a spin's pending prize is paid now.
    void OnClose();
    // Pays the prize of lastResult once.
    void GetReward();
    void ResetPos() { lastResult = -1; }

    // The segment a server area stops on and the one whose prize is paid; nullopt: no spin.
    struct Outcome {
        int stop = 0;
        int prize = 0;
    };
    static std::optional<Outcome> OutcomeOf(int areaID);

private:
    void ResetSpin();
    void SetHighlight(int segment, bool on);
    engine::Routine Steps();
    engine::Routine Speed();
    // Whether the opener was showing a native ad.
    bool NativeShown() const { return params() && params()->nativeState; }
    engine::RoutineHandle steps_, speed_;
};

// The main screen's wheel button.
class WheelButton : public engine::Component {
public:
    engine::OptionalRef<engine::GameObject> redTips;
    bool NativeState = false;
    std::shared_ptr<WheelWindowData> WindowData = std::make_shared<WheelWindowData>();

    void OpenWheelPopup();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
