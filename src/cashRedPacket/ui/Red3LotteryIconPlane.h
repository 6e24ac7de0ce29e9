#pragma once
// What the 88 and 100 draw icons of the strategy-"C" screen share: hidden while the draw is off,
// a lock text below the unlock level, and an unlock animation played once, at the first window
// close after the unlock that leaves the main screen uncovered. Shown while the draw's period
// lasts.
#include <string>

#include "cashRedPacket/core/CountData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/EventHandler.h"
#include "framework/ui/IRelease.h"

namespace vumo::cashRedPacket {

class Red3LotteryIconPlane : public engine::Component {
public:
    engine::Ref<engine::Button> mainBtn;
    std::string UnLockSprite;  // sprite sources
    std::string lockSprite;
    engine::Ref<engine::Text> lockTips;
    engine::Ref<engine::GameObject> unlockMaskObj;
    engine::Ref<engine::Image> unlockIcon;
    bool isAddCloseAction = false;
    // -1 never seen locked, 0 locked, 1 unlocked with the animation pending, 2 played.
    int unlockAnimState = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

    void InitMainBtn();
    void RefreshTime(const CountData& countData);
    void OnClick();
    void ShowUnlockAnim();

protected:
    virtual bool IsOpen() const = 0;
    virtual bool IsLock() const = 0;
    virtual bool IsShownUnlocked() const = 0;
    virtual std::string LockText() const = 0;
    virtual CountType TickType() const = 0;
    virtual const char* ClickEvent() const = 0;
    virtual const char* WindowName() const = 0;
    virtual void AfterUnlockShake() {}

private:
    void RemoveCloseAction();
    void SetButtonSprite(const std::string& sprite);
    vumo::uiframework::FEventConnection loginConnection_, countConnection_;
    vumo::uiframework::EventHandler<> closeAction_{[] {}};
    engine::SequenceRef unlockAnim_;
};

}  // namespace vumo::cashRedPacket
