#include "cashRedPacket/ui/Red2OpenBoxWindow.h"

#include <algorithm>

#include "cashRedPacket/core/BubbleRainMessages.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

namespace {
void CloseBox() {
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2OpenBoxWindow>();
}
}  // namespace

void Red2OpenBoxWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("progressValue", progressValue);
    v.Field("openBtn", openBtn);
    v.Field("closeBtn", closeBtn);
}

void Red2OpenBoxWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    engine::Handle<Red2OpenBoxWindow> self(this);
    ctrl()->AddUpdateAction([self] {
        if (Red2OpenBoxWindow* window = self.Get()) window->DrainStep();
    });
    SetCurrProgress(0);
    vumo::uiframework::OnClick(ctrl()->closeBtn, [] {
        if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
            manager->DataTracking("OpenBoxWindowClose");
        CloseBox();
    });
    vumo::uiframework::OnClick(ctrl()->openBtn, this, &Red2OpenBoxWindow::OnOpenClick);
}

void Red2OpenBoxWindow::SetCurrProgress(float value) {
    currProgress_ = std::max(0.f, value);
    if (engine::Image* bar = ctrl() ? ctrl()->progressValue.Get() : nullptr)
        bar->fillAmount = std::min(1.f, currProgress_);
}

void Red2OpenBoxWindow::DrainStep() {
    if (isStart) SetCurrProgress(currProgress_ - kDrainPerSecond * engine::Time::deltaTime());
}

void Red2OpenBoxWindow::OnOpenClick() {
    SetCurrProgress(currProgress_ + engine::Random::Range(0.f, kMostPerTap));
    if (currProgress_ <= 1 || isRequest || isOpen) return;
    isStart = false;
    isRequest = true;
    engine::Handle<Red2OpenBoxWindow> self(this);
    std::make_shared<CGBubbleRed>(int(Red2BubbleType::Box))
        ->SendMessage(5000)
        .OnReply([self](GCBubbleRed& reply) { ReceiveBubbleRed(reply, self); })
        .OnError([self] {
            if (Red2OpenBoxWindow* window = self.Get()) window->isRequest = false;
        });
}

void Red2OpenBoxWindow::ReceiveBubbleRed(const GCBubbleRed& reply,
                                         engine::Handle<Red2OpenBoxWindow> window) {
    GCBubbleRed::gcBubbleRed = std::make_shared<GCBubbleRed>(reply);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->gcNewLogin) {
        manager->gcNewLogin->SetCurrentMoney(reply.currentMoney, false);
        manager->gcNewLogin->SetHadBubbleBox(false);
    }
    if (Red2OpenBoxWindow* open = window.Get()) {
        open->isRequest = false;
        open->isOpen = true;
        if (manager) manager->DataTracking("OpenBoxWindowGetReward");
        CloseBox();
    }
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType,
                                                   DoubleRewardType::BubbleBox,
                                                   reply.nextMultipleRed, nullptr, false);
}

}  // namespace vumo::cashRedPacket
