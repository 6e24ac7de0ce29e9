#pragma once
// The days of the strategy-"B" seven-day sign-in: Red2SignTipItem is one day of the window's
// strip, Red2SignListItem one day of the panel shown after signing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red2SignTipItem : public engine::Component {
public:
    engine::Ref<engine::Text> day;
    engine::Ref<engine::Text> num;
    engine::OptionalRef<engine::Image> bg;
    engine::OptionalRef<engine::Image> rightIcon;

    void Init(int dayNumber, const std::string& desc, bool isHaveSign);
    void Reflect(engine::FieldVisitor& v) override;
};

class Red2SignListItem : public engine::Component {
public:
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> haveSignPlane;
    engine::Ref<engine::GameObject> noSignPlane;
    engine::Ref<engine::Text> moneyNum;

    void SetData(int dayNumber, bool isSign);
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
