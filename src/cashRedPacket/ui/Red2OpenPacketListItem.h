#pragma once
// One countdown red packet of the strategy-"B" drop-down: its countdown and progress while it
// runs, "拆开" once it can be opened; a tap then claims it.
#include <functional>
#include <optional>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class CountData;

class Red2OpenPacketListItem : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;
    engine::OptionalRef<engine::Image> progressValue;  // filled bar
    engine::OptionalRef<engine::GameObject> progressBG;
    engine::Ref<engine::Button> mainBtn;
    std::optional<TimeDownTemplate> timeDownTemplate;
    std::function<void(const TimeDownTemplate&)> clickAction;
    bool canGet = false;

    void Init(const TimeDownTemplate& value, std::function<void(const TimeDownTemplate&)> action);
    // Shows the packet's countdown; without a timer the packet cannot be opened.
    void Refresh(const CountData* timer);

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    int clickListener_ = 0;
};

}  // namespace vumo::cashRedPacket
