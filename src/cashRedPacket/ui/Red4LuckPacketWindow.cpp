/*
 * Lets a rewarded video open the packet and turns the watched video into a pass request. Control
 * runs from OnOpenClick through the video callback to SendPass, and from there to ReceivePass or
 * PassFailed. On the way isHaveOpen blocks a second video and isHaveSend a second request; a video
 * that does not play or a request that fails clears them for another try. A reply closes the
 * window and hands its reward to the next pop-up.
 */
#include "cashRedPacket/ui/Red4LuckPacketWindow.h"

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/GamePassMessages.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;

void Red4LuckPacketWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("openBtn", openBtn);
    v.Field("closeBtn", closeBtn);
}

void Red4LuckPacketWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    red4ui::HideNative();
    Red4LuckPacketWindowCtrl* c = ctrl();
    engine::Handle<Red4LuckPacketWindow> self(this);
    c->openBtn->onClick.AddListener([self] {
        if (Red4LuckPacketWindow* w = self.Get()) w->OnOpenClick();
    });
    c->closeBtn->onClick.AddListener([self] {
        if (Red4LuckPacketWindow* w = self.Get()) w->CloseWindow();
    });
    SetActive(c->closeBtn, false);
    c->StartRoutine(ShowCloseLater(self), "Red4LuckPacketWindow.ShowClose");
}

// Brings back the close button that OnLoadSuccess hid. The handle is read only after the wait, as
// the window may be gone by then.
engine::Routine Red4LuckPacketWindow::ShowCloseLater(engine::Handle<Red4LuckPacketWindow> window) {
    co_await engine::WaitRealSeconds{kCloseDelaySeconds};
    if (Red4LuckPacketWindow* w = window.Get(); w && w->ctrl())
        SetActive(w->ctrl()->closeBtn, true);
}

void Red4LuckPacketWindow::CloseWindow() {
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4LuckPacketWindow>() == this)
            windows->CloseUI<Red4LuckPacketWindow>();
}

void Red4LuckPacketWindow::OnOpenClick() {
    const Red4LuckPacketParams* p = params();
    if (isHaveOpen || isHaveSend || !p) return;
    // Set before the video is requested, so that a second tap cannot start another one and a
    // callback during the call finds the flag already up.
    isHaveOpen = true;
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red4LuckPacketWindow> self(this);
    const int maxPassId = p->maxPassId, playerLevel = p->playerLevel;
    listener->onCloseListener = [self, maxPassId, playerLevel](const std::string&, double) {
        SendPass(self, maxPassId, playerLevel);
    };
    // A video that never plays would leave the packet unopenable.
    listener->onDissmissListener = [self](const std::string&) {
        // Once the pass is on its way the flag has to stay up: a dismissal reported after the
        // close callback must not make the packet openable again.
        if (Red4LuckPacketWindow* w = self.Get(); w && !w->isHaveSend) w->isHaveOpen = false;
    };
    if (!RedPacketGlobalConfig::ShowRewardAD("", std::move(listener), true)) {
        engine::Log::Warning("Red4LuckPacketWindow: no video started");
        if (Red4LuckPacketWindow* w = self.Get(); w && !w->isHaveSend) w->isHaveOpen = false;
    }
}

void Red4LuckPacketWindow::SendPass(engine::Handle<Red4LuckPacketWindow> window, int maxPassId,
                                    int playerLevel) {
    Red4LuckPacketWindow* w = window.Get();
    if (!w || w->isHaveSend) return;
    // Raised before sending, so a repeated close callback sends no second pass for the same
    // packet.
    w->isHaveSend = true;
    std::make_shared<CGGamePass>(maxPassId, playerLevel, 1)
        ->SendMessage(5000)
        .OnReply([window](GCGamePass& reply) {
            if (Red4LuckPacketWindow* open = window.Get()) open->ReceivePass(reply);
        })
        .OnError([window] {
            if (Red4LuckPacketWindow* open = window.Get()) open->PassFailed();
        });
}

// Clears both flags, since OnOpenClick refuses while either is set. The window stays open, and
// closeAction is not run here.
void Red4LuckPacketWindow::PassFailed() {
    isHaveOpen = false;
    isHaveSend = false;
    if (const Red4LuckPacketParams* p = params(); p && p->msgFailAction) p->msgFailAction();
}

void Red4LuckPacketWindow::ReceivePass(GCGamePass& reply) {
    // From here on only the reply and static calls are used, so nothing below depends on the
    // window outliving its close.
    CloseWindow();
    if (reply.indulgeState) {
        RedPacketGlobalConfig::HandleFangChenMi();
        return;
    }
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->RefreshGameInfo(reply);
    RedPacketGlobalConfig::OnGamePassOpen(reply.isSuccessPass());
    // Gold pays too: the reward of bonus type 1 is the gold count.
    const double reward = reply.GetRewardNum();
    // With reward type None the pop-up offers no further video and starts no countdown. A reward
    // of 0 opens nothing.
    if (reward > 0)
        uiframework::Windows::Open("Red4GetCashRewardWindow",
                                   Red2GetCashRewardParams{.money = reward,
                                                           .bonusType = reply.bonusType,
                                                           .RewardType = DoubleRewardType::None});
}

void Red4LuckPacketWindow::OnClose() {
    WindowBase::OnClose();
    if (const Red4LuckPacketParams* p = params(); p && p->closeAction) p->closeAction();
}

}  // namespace vumo::cashRedPacket
