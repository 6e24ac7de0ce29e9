#include "framework/gameui/CanvasScaleFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIService.h"

void CanvasScaleFix::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    engine::UIService* ui = engine::UIService::Find();
    if (!scaler || !ui) return;
    engine::Vec2 screen = ui->screenSize();
    if (screen.x <= 0) return;
    scaler->matchWidthOrHeight = screen.y / screen.x <= 1.35f ? 1.f : 0.5f;
}
