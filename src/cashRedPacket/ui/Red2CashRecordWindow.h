#pragma once
// The money record: asks the server for it on opening and lists its entries newest first,
// each with what it was, when, the signed amount and the balance after it.
#include "cashRedPacket/ui/Red2CashRecordWindowCtrl.h"
#include "cashRedPacket/ui/SameItemListManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCMoneyRecord;

class Red2CashRecordWindow
    : public vumo::uiframework::Window<Red2CashRecordWindow, Red2CashRecordWindowCtrl> {
public:
    static constexpr const char* kRowPath = "Prefabs/Red2CashRecordListItem";
    static constexpr float kRowLength = 170;
    static constexpr float kRowExtent = 1080;
    static constexpr int kTimeoutMs = 5000;

    void OnLoadSuccess() override;
    // Keeps the record for the rows (also when the window has closed meanwhile) and lists it
    // in the window when it is still open.
    static void ReceiveMoneyRecord(engine::Handle<Red2CashRecordWindow> window,
                                   const GCMoneyRecord& reply);
    void InitList();
    void CloseWindow();

    SameItemListManager* recordList() const { return sameItemSizeListManager_.Get(); }

private:
    static engine::Routine RefreshListSize(engine::Handle<Red2CashRecordWindow> window);
    engine::Handle<SameItemListManager> sameItemSizeListManager_;
};

}  // namespace vumo::cashRedPacket
