#include "cashRedPacket/ui/Red2OpenPacketListItem.h"

#include <algorithm>

#include "cashRedPacket/core/CountData.h"

namespace vumo::cashRedPacket {

void Red2OpenPacketListItem::Reflect(engine::FieldVisitor& v) {
    v.Field("timeText", timeText);
    v.Field("progressValue", progressValue);
    v.Field("progressBG", progressBG);
    v.Field("mainBtn", mainBtn);
}

void Red2OpenPacketListItem::Awake() {
    if (!mainBtn) return;
    clickListener_ =
        mainBtn->onClick.AddListener([self = engine::Handle<Red2OpenPacketListItem>(this)] {
            Red2OpenPacketListItem* item = self.Get();
            if (!item || !item->canGet || !item->timeDownTemplate || !item->clickAction) return;
            // A copy: the action may replace the item's own.
            auto action = item->clickAction;
            action(*item->timeDownTemplate);
        });
}

void Red2OpenPacketListItem::Init(const TimeDownTemplate& value,
                                  std::function<void(const TimeDownTemplate&)> action) {
    timeDownTemplate = value;
    clickAction = std::move(action);
}

void Red2OpenPacketListItem::Refresh(const CountData* timer) {
    if (!timeDownTemplate) return;
    const bool running = !timer || (!timer->isCountOver && timer->remainSeconds > 0);
    canGet = !running;
    if (engine::GameObject* background = progressBG.Object()) background->SetActive(running);
    if (engine::Image* bar = progressValue.Get()) {
        bar->gameObject().SetActive(running);
        const double total = double(timeDownTemplate->countTime) * 60;
        const double left = timer ? timer->remainSeconds : total;
        bar->fillAmount = total > 0 ? float(std::clamp((total - left) / total, 0.0, 1.0)) : 1.f;
    }
    if (timeText) timeText->text = running ? (timer ? timer->countStr : std::string()) : "拆开";
}

}  // namespace vumo::cashRedPacket
