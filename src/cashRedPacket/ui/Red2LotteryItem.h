#pragma once
// One sector of the strategy-"B" lottery wheel: the prize's red-packet picture and its text.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

struct NewDrawTemplate;

class Red2LotteryItem : public engine::Component {
public:
    engine::OptionalRef<engine::Image> icon;
    engine::Ref<engine::Text> num;

    // Shows the prize; the server's text is shown as typed.
    void Init(const NewDrawTemplate& prize);
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
