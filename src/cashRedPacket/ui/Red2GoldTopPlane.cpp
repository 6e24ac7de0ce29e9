#include "cashRedPacket/ui/Red2GoldTopPlane.h"

#include <algorithm>
#include <cmath>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

std::vector<engine::Handle<Red2GoldTopPlane>>& Red2GoldTopPlane::InstanceList() {
    static std::vector<engine::Handle<Red2GoldTopPlane>> list;
    return list;
}

Red2GoldTopPlane* Red2GoldTopPlane::Newest() {
    auto& list = InstanceList();
    std::erase_if(list, [](const engine::Handle<Red2GoldTopPlane>& h) { return !h; });
    return list.empty() ? nullptr : list.back().Get();
}

void Red2GoldTopPlane::Reflect(engine::FieldVisitor& v) {
    RedPacketModel::Reflect(v);
    v.Field("goldText", goldText);
}

bool Red2GoldTopPlane::isOpen() const {
    return RedPacketGlobalConfig::HaveGold();
}

void Red2GoldTopPlane::AwakeAction() {
    InstanceList().emplace_back(this);
    goldRelease_ = GCNewLogin::currGoldChange.Subscribe(this, &Red2GoldTopPlane::RefreshMoneyText);
    RedPacketModel::AwakeAction();
}

void Red2GoldTopPlane::DestroyAction() {
    RedPacketModel::DestroyAction();
    if (goldRelease_) goldRelease_->Release();
    goldRelease_.reset();
    std::erase_if(InstanceList(), [this](const engine::Handle<Red2GoldTopPlane>& h) {
        return !h || h.Get() == this;
    });
}

void Red2GoldTopPlane::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    RefreshMoneyText();
}

void Red2GoldTopPlane::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    if (auto* windows = vumo::uiframework::GameUIManager::GetInstance())
        windows->OpenUI("Red2WithdrawWindow");
}

void Red2GoldTopPlane::RefreshMoneyText() {
    int64_t stored = CGBase::GetPlayerGold();
    if (currGold == 0) {
        currGold = endGold = stored;
        shownGold_ = double(stored);
        isStartRefreshMoneyAnim = false;
        ShowGold();
        return;
    }
    endGold = stored;
    avgAddGold = int((endGold - currGold) / kCountUpSeconds);
    // A gap smaller than 1.5 would give a rate of 0 and a count that never arrives.
    if (avgAddGold == 0 && endGold != currGold) avgAddGold = endGold > currGold ? 1 : -1;
    isStartRefreshMoneyAnim = true;
}

void Red2GoldTopPlane::ShowGold() {
    if (auto* text = goldText.Get()) text->text = std::to_string(currGold);
}

void Red2GoldTopPlane::Update() {
    if (!isStartRefreshMoneyAnim) return;
    double step = double(avgAddGold) * engine::Time::deltaTime();
    if (std::fabs(double(endGold) - shownGold_) > std::fabs(step)) {
        shownGold_ += step;
    } else {
        shownGold_ = double(endGold);
        isStartRefreshMoneyAnim = false;
    }
    int64_t whole = int64_t(shownGold_);
    if (whole == currGold && isStartRefreshMoneyAnim) return;
    currGold = whole;
    ShowGold();
}

}  // namespace vumo::cashRedPacket
