/*
 * Holds the player at the entry screen until the agreement toggle is on, then hides itself, shows
 * the red-packet module if there is one, and turns the banner on. The policy and user pages can be
 * opened without agreeing.
 */
#include "game/StartWindow.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"
#include "engine/resources/Application.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayCalls.h"

namespace ui = vumo::uiframework;

void StartWindow::Reflect(engine::FieldVisitor& v) {
    v.Field("EnterGameBtn", EnterGameBtn);
    v.Field("PolicyBtn", PolicyBtn);
    v.Field("UserBtn", UserBtn);
    v.Field("Accept", Accept);
    v.Field("gameHost", gameHost);
}

void StartWindow::Start() {
    ui::OnClick(EnterGameBtn, [this] { OnEnter(); });
    ui::OnClick(PolicyBtn, [this] { OpenPolicy(); });
    ui::OnClick(UserBtn, [this] { OpenUser(); });
}

void StartWindow::OnEnter() {
    auto* accept = Accept.Get();
    // A missing toggle counts as not agreed, so entry stays closed.
    if (!accept || !accept->isOn) {
        ui::Toast("请先同意隐私政策和用户协议");
        return;
    }
    gameObject().SetActive(false);
    if (auto* red = vumo::cashRedPacket::GlobalRedPacketManager::Instance()) red->Show();
    GameplayCalls::ShowBanner(true);
}

// Without a host of its own the screen opens the pages start-up gave the red-packet module,
// which are the same two pages of the maker's host.
void StartWindow::OpenPolicy() const {
    using vumo::cashRedPacket::RedPacketGlobalConfig;
    // The host and path are joined as they stand, with no separator added, so the two together
    // must already form a complete address.
    engine::Application::OpenURL(gameHost.empty() ? RedPacketGlobalConfig::yinsizhenceUrl
                                                  : engine::Str(gameHost, PrivacyPath));
}

void StartWindow::OpenUser() const {
    using vumo::cashRedPacket::RedPacketGlobalConfig;
    engine::Application::OpenURL(gameHost.empty() ? RedPacketGlobalConfig::yonghuxieyiUrl
                                                  : engine::Str(gameHost, UserPath));
}
