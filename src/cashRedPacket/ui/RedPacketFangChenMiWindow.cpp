/*
 * Fills the notice with its fixed text once the window has loaded and makes the close button close
 * it by name.
 */
#include "cashRedPacket/ui/RedPacketFangChenMiWindow.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

void RedPacketFangChenMiWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    vumo::uiframework::SetText(ctrl()->desc, kDesc);
    vumo::uiframework::OnClick(
        ctrl()->closeBtn, [] { vumo::uiframework::Windows::Close("RedPacketFangChenMiWindow"); });
}

}  // namespace vumo::cashRedPacket
