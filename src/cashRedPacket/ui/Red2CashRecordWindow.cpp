/*
 * Opens the money record, requests it from the server and builds one list row per entry. The reply
 * is stored in a static record first; the rows read their entries from there by index. The reply
 * and a short sizing routine run independently and may finish in either order, so each checks what
 * the other has left.
 */
#include "cashRedPacket/ui/Red2CashRecordWindow.h"

#include "cashRedPacket/core/WithdrawMessages.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;

void Red2CashRecordWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red2CashRecordWindowCtrl* c = ctrl();
    engine::Handle<Red2CashRecordWindow> self(this);
    c->backBtn->onClick.AddListener([self] {
        if (Red2CashRecordWindow* window = self.Get()) window->CloseWindow();
    });
    // The list manager is attached before the request goes out, because InitList does nothing
    // without it.
    if (engine::ScrollRect* view = c->listScrollRect.Get()) {
        sameItemSizeListManager_ = SameItemListManager::AttachTo(*view);
    }
    std::make_shared<CGMoneyRecord>()
        ->SendMessage(kTimeoutMs)
        .OnReply([self](GCMoneyRecord& reply) { ReceiveMoneyRecord(self, reply); });
    c->StartRoutine(RefreshListSize(self), "Red2CashRecordWindow.RefreshListSize");
}

void Red2CashRecordWindow::ReceiveMoneyRecord(engine::Handle<Red2CashRecordWindow> window,
                                              const GCMoneyRecord& reply) {
    // Stored before InitList runs, as that reads the static record and not the reply.
    GCMoneyRecord::gcMoneyRecord = std::make_shared<GCMoneyRecord>(reply);
    engine::Log::Info(engine::Str("money record: ", reply.moneyRecord.size(), " entries"));
    if (Red2CashRecordWindow* open = window.Get()) open->InitList();
}

// Clears the old rows first, so a second record replaces the list instead of adding to it. Three
// entries give three equal ListData, which carry the prefab and its size but no entry. An empty
// record leaves the list cleared and undrawn.
void Red2CashRecordWindow::InitList() {
    SameItemListManager* list = sameItemSizeListManager_.Get();
    const GCMoneyRecord* record = GCMoneyRecord::gcMoneyRecord.get();
    if (!list || !record) return;
    list->ClearList();
    list->ClearData();
    list->ClearContent();
    for (size_t i = 0; i < record->moneyRecord.size(); ++i)
        list->AddListItem(std::make_shared<ListData>(kRowPath, kRowLength, kRowExtent));
    if (!list->listDatas.empty()) list->InitList();
}

engine::Routine Red2CashRecordWindow::RefreshListSize(engine::Handle<Red2CashRecordWindow> window) {
    co_await engine::WaitSeconds{0.1f};
    // The window can close during the wait, so it is looked up again through its handle
    // afterwards.
    Red2CashRecordWindow* open = window.Get();
    engine::ScrollRect* view = open ? open->ctrl()->listScrollRect.Get() : nullptr;
    if (!view) co_return;
    engine::RectTransform& rt = view->transform();
    const engine::GameObject* parent = view->gameObject().parent();
    if (parent) {
        // The width is set to its present value and the height to that of the parent, so the view
        // fills its parent vertically only.
        rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, rt.size().x);
        rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                     parent->transform().size().y);
    }
    // The view may now show more rows than when the record arrived.
    if (SameItemListManager* list = open->sameItemSizeListManager_.Get();
        list && !list->listDatas.empty())
        list->RenderList();
}

void Red2CashRecordWindow::CloseWindow() {
    if (GameUIManager* windows = GameUIManager::Peek()) windows->CloseUI<Red2CashRecordWindow>();
}

}  // namespace vumo::cashRedPacket
