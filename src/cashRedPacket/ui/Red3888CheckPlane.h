#pragma once
// The invisible checker of the strategy-"C" screen that offers the slot machine: once the server
// tables are in, every red3_888CheckShowInterval seconds it counts towards red3_888ShowInterval
// and, when a high-priced interstitial is ready, opens the slot machine. It pauses while the
// slot machine is open and stops once the day's slot plays or the cash limit are reached.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace vumo::cashRedPacket {

class Red3888CheckPlane : public engine::Component {
public:
    // False while the slot machine is open; true again at a new run.
    static inline bool needCheck = true;
    static bool isOpen();
    // Whether an interstitial priced at least red3_888InterVideoMinPiece is ready.
    static bool CanShowPricedInterstitial();
    // Answers that question in place of the ad manager when set (hosts without one).
    static inline std::function<bool(float price)> canShowHighInterstitial;

    engine::OptionalRef<engine::Button> testBtn;
    bool isShow = false;
    double showCount = 0;
    bool isCanShow = false;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    void CheckShow();

private:
    engine::Routine Check();
};

}  // namespace vumo::cashRedPacket
