#pragma once
// A badge: a red point with an optional count, for one kind of claimable thing. The counts
// live in the process-wide table of RedPointCounts, so a badge made later shows the stored
// count at once.
#include <memory>
#include <string>

#include "cashRedPacket/core/RedPointCounts.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"

namespace vumo::cashRedPacket {

class Red2RedPoint : public engine::Component {
public:
    static int GetRedPointTypeNum(Red2RedPointType type) { return RedPointCounts::Get(type); }
    static void BroadRedPointEvent(Red2RedPointType type, int num) {
        RedPointCounts::Set(type, num);
    }

    engine::Ref<engine::GameObject> redPoint;  // the badge object
    engine::Ref<engine::Text> redPointCount;
    Red2RedPointType _redPointType = Red2RedPointType::None;
    engine::Ref<engine::Image> _image;
    std::string normalSprite;
    std::string red3WheelSprite;
    bool isShowNum = true;

    void RefreshState(int num);
    void RefreshEvent(const Red2RedPointType& type, const int& num);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    std::unique_ptr<vumo::uiframework::IRelease> release_;
    engine::SequenceRef shake_;
};

}  // namespace vumo::cashRedPacket
