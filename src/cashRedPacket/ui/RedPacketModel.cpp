/*
 * Works out whether an entry object stays active and wires its button. AwakeAction evaluates the
 * state once and then subscribes RefreshOpenState, which repeats the whole decision on each
 * login-data event until DestroyAction releases the subscription. Derived classes steer it through
 * isOpen, isCloseByPlayerMoney and MainBtnClickAction; with the default isOpen the model closes
 * itself.
 */
#include "cashRedPacket/ui/RedPacketModel.h"

#include <algorithm>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace vumo::cashRedPacket {

engine::Button* RedPacketModel::MainButton() const {
    return mainBtn.Get();
}

void RedPacketModel::Reflect(engine::FieldVisitor& v) {
    v.Field("mainBtn", mainBtn);
}

void RedPacketModel::RefreshMainBtnState() {
    // This is the model's own flag, set when RefreshOpenState finds it open, not the manager's
    // flag of the same name.
    if (engine::GameObject* button = mainBtn.Object(); button && isLoginSuccess)
        button->SetActive(true);
}

void RedPacketModel::CloseModel() {
    gameObject().SetActive(false);
}

void RedPacketModel::AwakeAction() {
    if (engine::GameObject* button = mainBtn.Object()) button->SetActive(false);
    // Login data may have arrived before this object woke, so the state is read once without
    // waiting for an event.
    RefreshOpenState();
    loginDataRelease_ =
        GlobalRedPacketManager::LoginDataEvent.Subscribe(this, &RedPacketModel::RefreshOpenState);
}

void RedPacketModel::DestroyAction() {
    if (loginDataRelease_) loginDataRelease_->Release();
    loginDataRelease_.reset();
}

bool RedPacketModel::IsForceClose() const {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->gcNewLogin) return true;
    const auto& names = RedPacketGlobalConfig::redPacketConfig().forceCloseModel;
    return std::find(names.begin(), names.end(), gameObject().name()) != names.end();
}

bool RedPacketModel::CheckCloseByPlayerMoney() {
    if (CGBase::GetPlayerTotalMoney() < RedPacketGlobalConfig::redPacketConfig().taskOpenCashLimit)
        return false;
    CloseModel();
    return true;
}

void RedPacketModel::RefreshOpenState() {
    engine::Button* button = MainButton();
    // Each refresh adds a listener, so without this two events would make one tap run the action
    // twice.
    if (button) button->onClick.RemoveAllListeners();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Before login or model initialisation nothing is decided and the object's visibility is left
    // alone.
    if (!manager || (!manager->isLoginSuccess && !manager->isInitModels)) return;
    if (!IsForceClose()) {
        if (isCloseByPlayerMoney() && CheckCloseByPlayerMoney()) return;
        if (isOpen()) {
            isLoginSuccess = true;
            if (button) {
                // A handle instead of this, so a tap after the model is gone does nothing.
                engine::Handle<RedPacketModel> self(this);
                button->onClick.AddListener([self] {
                    if (RedPacketModel* model = self.Get()) model->MainBtnClickAction();
                });
            }
            RefreshMainBtnState();
            return;
        }
    }
    CloseModel();
}

}  // namespace vumo::cashRedPacket
