#pragma once
// One sliding notice of the strategy-"C" screen: on its type's broadcast, and while its draw is
// unlocked, open and running, it slides in with the count, stays 1 s and slides back. A count
// arriving meanwhile is added to the one on show.
#include "cashRedPacket/ui/Red3ImageTipManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"

namespace vumo::cashRedPacket {

class Red3ImageTipsItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> tipsObj;
    engine::Ref<engine::Text> desc;
    int _red3ImageTipType = 0;  // Red3ImageTipType
    engine::Ref<engine::GameObject> animStartPos;
    engine::Ref<engine::GameObject> animEndPos;
    int tipCount = 0;
    bool isPlayAnim = false;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

    void OnTips(Red3ImageTipType type, int count);
    // Whether the draw the tip is about can be played now.
    bool IsAvailable() const;
    void DoAnim();

private:
    void ShowText();
    engine::SequenceRef animSequence_;
    vumo::uiframework::FEventConnection subscription_;
};

}  // namespace vumo::cashRedPacket
