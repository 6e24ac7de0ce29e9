/*
 * Drives a drop-down of countdown packets: RefreshMainBtnState registers for the packet list and
 * requests it, ReceiveData stores the reply in the static GCRed2Task::TimeDownTemplates, and
 * RefreshList spreads it over the list items. Packets, items and the manager's OpenPacketDatas are
 * matched by position, so item i shows template i with timer i. Count events refresh single items,
 * and a tap sends a claim whose reply brings new countdowns. Callbacks hold an engine::Handle,
 * because a reply may come after the model is gone.
 */
#include "cashRedPacket/ui/Red2OpenPacketModel.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {

void Red2OpenPacketModel::Reflect(engine::FieldVisitor& v) {
    RedPacketModel::Reflect(v);
    v.Field("openList", openList);
    v.Field("maskBtn", maskBtn);
}

bool Red2OpenPacketModel::isOpen() const {
    return RedPacketGlobalConfig::redPacketConfig().red2_isTenCountDownRed;
}

void Red2OpenPacketModel::AwakeAction() {
    red2OpenPacketListItems.clear();
    // The order in which the children are returned decides which packet each item shows.
    if (engine::GameObject* list = openList.Get())
        for (Red2OpenPacketListItem* item :
             list->GetComponentsInChildren<Red2OpenPacketListItem>(true))
            red2OpenPacketListItems.emplace_back(item);
    if (maskBtn)
        maskBtn->onClick.AddListener([self = engine::Handle<Red2OpenPacketModel>(this)] {
            if (Red2OpenPacketModel* model = self.Get()) model->CloseList();
        });
    // isOpenList starts out true so that this call passes the guard in CloseList and really hides
    // the mask and the list; starting from false, it would return at once and leave both as they
    // were.
    CloseList();
    RedPacketModel::AwakeAction();
}

void Red2OpenPacketModel::DestroyAction() {
    RedPacketModel::DestroyAction();
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->RemoveMessageEvent(listToken_);
    listToken_ = MessageToken::None;
    // countEvent and LoginDataEvent are static and outlive the model, so each subscription is
    // released before its pointer is dropped.
    for (auto& subscription : subscriptions_) subscription->Release();
    subscriptions_.clear();
}

void Red2OpenPacketModel::InitData() {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->InitOpenPacketDatas();
}

void Red2OpenPacketModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    InitData();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // This method may run repeatedly, but the registration, the request and the subscriptions
    // below must happen once, or one count event would refresh the same item several times.
    // Without a manager the flag stays false, so a later call tries again.
    if (isAddMsgEvent || !manager) return;
    isAddMsgEvent = true;
    engine::Handle<Red2OpenPacketModel> self(this);
    // The handler is in place before the request goes out, so the reply finds it.
    listToken_ = manager->AddMessageEvent<GCRed2Task>(
        [self](GCRed2Task& reply) {
            if (Red2OpenPacketModel* model = self.Get()) model->ReceiveData(reply);
        },
        true);
    cgRed2Task = std::make_shared<CGRed2Task>(4);
    cgRed2Task->SendMessage(5000);
    subscriptions_.push_back(
        GlobalRedPacketManager::countEvent.Subscribe(this, &Red2OpenPacketModel::RefreshCountTime));
    subscriptions_.push_back(
        GlobalRedPacketManager::LoginDataEvent.Subscribe(this, &Red2OpenPacketModel::InitData));
}

void Red2OpenPacketModel::ReceiveData(const GCRed2Task& reply) {
    // The handler is registered for GCRed2Task as a whole, so replies of another type are dropped
    // here before they can overwrite the shared templates.
    if (reply.type != 4) return;
    GCRed2Task::TimeDownTemplates = reply.timeDownRedList;
    RefreshList();
}

void Red2OpenPacketModel::RefreshList() {
    const std::vector<TimeDownTemplate>& templates = GCRed2Task::TimeDownTemplates;
    // An empty list closes an open drop-down and logs an error; the items and the main button keep
    // their state.
    if (templates.empty()) {
        if (isOpenList) {
            CloseList();
            engine::Log::Error("服务器数据出错");
        }
        return;
    }
    if (engine::Button* button = mainBtn.Get()) button->gameObject().SetActive(true);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    engine::Handle<Red2OpenPacketModel> self(this);
    for (size_t i = 0; i < red2OpenPacketListItems.size(); ++i) {
        Red2OpenPacketListItem* item = red2OpenPacketListItems[i].Get();
        if (!item) continue;
        // More items than packets: the spare ones stay out of sight.
        item->gameObject().SetActive(i < templates.size());
        if (i >= templates.size()) continue;
        item->Init(templates[i], [self](const TimeDownTemplate& value) {
            if (Red2OpenPacketModel* model = self.Get()) model->OnClickHandle(value);
        });
        // A packet without a timer at its position gets null: with 3 packets and 2 timers, the
        // third item is refreshed with nullptr.
        const CountData* timer = manager && i < manager->OpenPacketDatas.size()
                                     ? manager->OpenPacketDatas[i].get()
                                     : nullptr;
        item->Refresh(timer);
    }
}

void Red2OpenPacketModel::RefreshCountTime(const CountData& timer) {
    // extraParams is the position of the item in the list, so 2 refreshes the third item; a
    // position outside the list is ignored.
    if (timer.countType != CountType::OpenPackets || timer.extraParams < 0 ||
        size_t(timer.extraParams) >= red2OpenPacketListItems.size())
        return;
    if (Red2OpenPacketListItem* item = red2OpenPacketListItems[size_t(timer.extraParams)].Get())
        item->Refresh(&timer);
}

void Red2OpenPacketModel::MainBtnClickAction() {
    if (isOpenList)
        CloseList();
    else
        OpenList();
}

void Red2OpenPacketModel::OpenList() {
    if (isOpenList) return;
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking("MomentPacketListOpen");
    isOpenList = true;
    if (maskBtn) maskBtn->gameObject().SetActive(true);
    if (engine::GameObject* list = openList.Get()) list->SetActive(true);
}

void Red2OpenPacketModel::CloseList() {
    if (!isOpenList) return;
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking("MomentPacketListClose");
    isOpenList = false;
    if (maskBtn) maskBtn->gameObject().SetActive(false);
    if (engine::GameObject* list = openList.Get()) list->SetActive(false);
}

void Red2OpenPacketModel::OnClickHandle(const TimeDownTemplate& value) {
    if (claiming_) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Leaves before claiming_ is set, since without a request no reply or error would clear it
    // again.
    if (!manager) return;
    manager->DataTracking("GetMomentPacketReward" + std::to_string(value.id));
    claiming_ = true;
    engine::Handle<Red2OpenPacketModel> self(this);
    std::make_shared<CGRed2GetTaskReward>(4, value.id)
        ->SendMessage(5000)
        .OnReply([self](GCRed2GetTaskReward& reply) { ReceiveTimeDown(reply, self); })
        .OnError([self] {
            if (Red2OpenPacketModel* model = self.Get()) model->claiming_ = false;
        });
}

void Red2OpenPacketModel::ReceiveTimeDown(GCRed2GetTaskReward& reply,
                                          engine::Handle<Red2OpenPacketModel> model) {
    // Cleared before the reply is judged, so a refused claim also frees the list for the next tap.
    if (Red2OpenPacketModel* alive = model.Get()) alive->claiming_ = false;
    if (!reply.ApplyClaim()) return;
    // The new countdowns are the account's, whether or not the list is still on screen.
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // This comes before RefreshList, which reads the manager's OpenPacketDatas to show each item's
    // countdown.
    if (manager && manager->gcNewLogin) {
        manager->gcNewLogin->countdownTimeRedList = reply.countdownTimeRedList;
        manager->InitOpenPacketDatas();
    }
    Red2OpenPacketModel* alive = model.Get();
    if (!alive) return;
    alive->RefreshList();
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType,
                                                   DoubleRewardType::CountDownRed,
                                                   reply.nextMultipleRed, nullptr, false);
}

}  // namespace vumo::cashRedPacket
