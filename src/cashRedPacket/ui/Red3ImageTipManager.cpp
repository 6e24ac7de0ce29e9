/*
 * Collects tips by type and releases them together once the main window of the user's strategy is
 * open and uncovered. Each new tip triggers a check, and so does the window manager's close
 * action, so a tip that has to wait is tried again later.
 */
#include "cashRedPacket/ui/Red3ImageTipManager.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;

Red3ImageTipManager& Red3ImageTipManager::Instance() {
    if (!instance_) instance_ = std::make_unique<Red3ImageTipManager>();
    RegisterCloseAction();
    return *instance_;
}

void Red3ImageTipManager::Reset() {
    instance_.reset();
}

void Red3ImageTipManager::RegisterCloseAction() {
    // Equal free functions are added once; a new window manager (a new run) gets it again.
    if (GameUIManager* windows = GameUIManager::Peek())
        windows->AddCloseAction(&Red3ImageTipManager::CheckCloseWindowCheck);
}

// Raises the count first, then tries to deliver; a tip that can't go out yet stays in the map.
void Red3ImageTipManager::ShowTips(Red3ImageTipType type) {
    ++imageTipsDic[type];
    CheckCloseWindowCheck();
}

bool Red3ImageTipManager::ShowTips(std::string_view typeName) {
    if (typeName == "Get88Chance") {
        ShowTips(Red3ImageTipType::Get88Chance);
    } else if (typeName == "Get100Chance") {
        ShowTips(Red3ImageTipType::Get100Chance);
    } else {
        engine::Log::Warning(engine::Str("Red3ImageTipManager: unknown tip ", typeName));
        return false;
    }
    return true;
}

void Red3ImageTipManager::CheckCloseWindowCheck() {
    // Uses instance_ directly, so a close action arriving after Reset doesn't create a new
    // manager.
    if (!instance_) return;
    const std::string strategy = CGBase::UserStrategy();
    // A strategy without a main window here gives null, and its tips stay pending.
    const char* base = strategy == GCRegister::C_USER     ? "Red3AutoWindow"
                       : strategy == GCRegister::NEW_USER ? "Red2AutoWindow"
                       : strategy == GCRegister::D_USER   ? "Red4AutoWindow"
                                                          : nullptr;
    GameUIManager* windows = GameUIManager::Peek();
    if (!base || !windows || !windows->GetUI(base)) return;
    if (windows->GetLayerThanTNum(base) != 0) return;
    instance_->ExecuteDic();
}

void Red3ImageTipManager::ExecuteDic() {
    engine::Log::Info(engine::Str("Red3ImageTipManager ExecuteDic ", imageTipsDic.size()));
    std::map<Red3ImageTipType, int> due;
    // Emptied before the broadcast, so a listener that calls ShowTips adds to a fresh map instead
    // of the one being walked, and nothing is sent twice. Two waiting tips of one type go out as
    // one event with count 2.
    due.swap(imageTipsDic);
    for (const auto& [type, count] : due) Red3ImageTipsFEvent.BroadCastEvent(type, count);
}

int Red3ImageTipManager::Pending(Red3ImageTipType type) const {
    auto it = imageTipsDic.find(type);
    return it == imageTipsDic.end() ? 0 : it->second;
}

}  // namespace vumo::cashRedPacket
