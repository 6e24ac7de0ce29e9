/*
 * Sets the scaler's match value once, in Awake, from the screen size at that moment; without a
 * scaler or UI service it stays unchanged.
 */
#include "cashRedPacket/ui/RedPacketCanvasFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIService.h"

namespace vumo::cashRedPacket {

float RedPacketCanvasFix::MatchFor(engine::Vec2 screenSize) {
    if (screenSize.x <= 0) return 0.f;
    // 1536 x 2048 gives 1.33 and matches height; 1080 x 1920 gives 1.78 and matches width.
    return screenSize.y / screenSize.x < 1.35f ? 1.f : 0.f;
}

void RedPacketCanvasFix::Awake() {
    canvasScaler = gameObject().GetComponent<engine::CanvasScaler>();
    engine::UIService* ui = engine::UIService::Find();
    if (!canvasScaler || !ui) return;
    canvasScaler->matchWidthOrHeight = MatchFor(ui->screenSize());
}

}  // namespace vumo::cashRedPacket
