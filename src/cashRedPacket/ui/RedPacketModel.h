#pragma once
// Base of the red-packet entry buttons and top bars: decides from the login state and the
// configuration whether its button is shown, keeps it up to date on every login-data event and
// runs its action when tapped. A model closed once stays closed for the run.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/IRelease.h"

namespace vumo::cashRedPacket {

class RedPacketModel : public engine::Component {
public:
    engine::Ref<engine::Button> mainBtn;
    bool isLoginSuccess = false;

    // Closes once the player's total money reaches the configured limit.
    virtual bool isCloseByPlayerMoney() const { return false; }
    virtual bool isOpen() const { return false; }
    virtual void RefreshMainBtnState();
    virtual void MainBtnClickAction() {}
    virtual void CloseModel();
    virtual void AwakeAction();
    virtual void DestroyAction();

    void RefreshOpenState();
    // No login record yet, or the object's name is in the configuration's forceCloseModel.
    bool IsForceClose() const;
    bool CheckCloseByPlayerMoney();

    void Awake() override { AwakeAction(); }
    void OnDestroy() override { DestroyAction(); }
    void Reflect(engine::FieldVisitor& v) override;

protected:
    engine::Button* MainButton() const;

private:
    std::unique_ptr<vumo::uiframework::IRelease> loginDataRelease_;
};

}  // namespace vumo::cashRedPacket
