#pragma once
// A prize cell of the strategy-"C" lamp wheels: icon and text of its prize, and a highlight
// (the cell's frame animation) while the running light is on it.
#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red3WheelItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::OptionalRef<engine::GameObject> frameAnim;
    engine::Ref<engine::Text> desc;
    bool isChose = false;

    void Init(const SingleDrawTemplate& prize);
    void SetChose(bool chose);
    const SingleDrawTemplate& GetTemplate() const { return template_; }
    void Reflect(engine::FieldVisitor& v) override;

protected:
    SingleDrawTemplate template_;
};

// A cell of the 88 draw; cell 0 marks a WeChat cash prize with its tips image.
class Red3Wheel88Item : public Red3WheelItem {
public:
    engine::OptionalRef<engine::GameObject> tips;
    void ShowTips(bool show);
    void Reflect(engine::FieldVisitor& v) override;
};

// A cell of the 100 draw.
class Red3Wheel100Item : public Red3WheelItem {
public:
    // The wheel-tick sound, unless the light is already on this cell.
    void PlaySound() const;
};

}  // namespace vumo::cashRedPacket
