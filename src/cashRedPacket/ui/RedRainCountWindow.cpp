/*
 * Shows the remaining time of the red-rain timer and closes once it is over. OnLoadSuccess wires
 * the button, subscribes Refresh to countEvent and calls it once by hand; later events repaint the
 * text until OnClose gives up the connection.
 */
#include "cashRedPacket/ui/RedRainCountWindow.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/Routine.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

namespace {
void CloseRainCount() {
    vumo::uiframework::Windows::Close("RedRainCountWindow");
}

// A window still loading cannot close yet; it closes on the next frame.
engine::Routine CloseNextFrame() {
    co_await engine::NextFrame{};
    CloseRainCount();
}
}  // namespace

void RedRainCountWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    vumo::uiframework::OnClick(ctrl()->confirmBtn, &CloseRainCount);
    countChange_ = GlobalRedPacketManager::countEvent.Subscribe(this, &RedRainCountWindow::Refresh);
    // Refresh takes only the type from its argument and reads the time from the manager, so this
    // otherwise default value is enough to fill the window at once, before the first event.
    CountData first;
    first.countType = CountType::RedRain;
    Refresh(first);
}

void RedRainCountWindow::OnClose() {
    WindowBase::OnClose();
    countChange_ = {};
}

void RedRainCountWindow::Refresh(const CountData& timer) {
    if (timer.countType != CountType::RedRain) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const CountData* rain = manager ? manager->redRainCountData.get() : nullptr;
    // Without a rain timer there is nothing to wait for.
    if (!rain || rain->isCountOver) {
        if (ctrl()) ctrl()->StartRoutine(CloseNextFrame(), "RedRainCountWindow.Close");
        return;
    }
    vumo::uiframework::SetText(ctrl()->remainTime, rain->countStr);
}

}  // namespace vumo::cashRedPacket
