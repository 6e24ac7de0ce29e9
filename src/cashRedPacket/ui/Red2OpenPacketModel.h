#pragma once
// The strategy-"B" countdown red packets on the main screen: a button that drops down the list
// of packets, each opening once its countdown has run out. The model asks for the packet list
// once (CGRed2Task type 4) and keeps one standing handler for its replies while it lives.
#include <memory>
#include <vector>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red2OpenPacketListItem.h"
#include "cashRedPacket/ui/RedPacketModel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace vumo::cashRedPacket {

class CGRed2Task;
class GCRed2Task;
class GCRed2GetTaskReward;

class Red2OpenPacketModel : public RedPacketModel {
public:
    engine::Ref<engine::GameObject> openList;  // the drop-down
    engine::Ref<engine::Button> maskBtn;       // full-screen catcher behind the open list
    std::vector<engine::Handle<Red2OpenPacketListItem>> red2OpenPacketListItems;
    bool isAddMsgEvent = false;
    std::shared_ptr<CGRed2Task> cgRed2Task;
    bool isOpenList = true;

    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void AwakeAction() override;
    void DestroyAction() override;

    void ReceiveData(const GCRed2Task& reply);
    void RefreshList();
    void RefreshCountTime(const CountData& timer);
    void OpenList();
    void CloseList();
    // Claims an opened packet; taps while a claim is on the wire are ignored.
    void OnClickHandle(const TimeDownTemplate& value);
    // Applies a claim's reply: what the server granted always, the reward pop-up only while
    // the model still lives.
    static void ReceiveTimeDown(GCRed2GetTaskReward& reply,
                                engine::Handle<Red2OpenPacketModel> model);

    void Reflect(engine::FieldVisitor& v) override;

private:
    void InitData();
    MessageToken listToken_ = MessageToken::None;
    std::vector<std::unique_ptr<vumo::uiframework::IRelease>> subscriptions_;
    bool claiming_ = false;
};

}  // namespace vumo::cashRedPacket
