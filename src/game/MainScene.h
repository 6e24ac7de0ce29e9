#pragma once
// The main screen: level caption, start button, settings pop-up, the lives and gold bars and
// the red-packet entry; it fades out while the song quiz is shown.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"

struct CongratulationsWindowData;

class MainScene : public engine::Component {
public:
    static constexpr const char* UserFirstOpenKey = "User_First_Open";
    static MainScene* Instance() { return instance_.Get(); }

    // The main screen's opacity group (this object's when unset).
    engine::OptionalRef<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::GameObject> SettingPopup;
    // The pop-up's dimming mask: a tap on it closes the pop-up.
    engine::OptionalRef<engine::GameObject> SettingMask;
    engine::Ref<engine::Button> SettingBtn;
    engine::Ref<engine::Button> startFillGame;
    engine::Ref<engine::Text> Level;  // the level caption
    engine::Ref<engine::GameObject> HeadEffect;
    engine::OptionalRef<engine::GameObject> CashTips, WheelButton, CashBar, SongHomeManager;
    engine::OptionalRef<engine::Button> PetBtn, FameBtn;  // the pet and title-ladder windows
    std::shared_ptr<CongratulationsWindowData> congratulationsWindowData;
    bool isFirst = true;  // the quiz has not been entered yet

    void StartFillGameHandler();
    void StartError();
    void Show();
    void UpdateShow();
    void SetState(bool visible);
    void InitHead();
    void SettingPopupSwitch();
    void PetBtnHandler();
    void FameBtnHandler();
    void RankBtnHandler();
    void OtherButtonHandler();
    void OpenUpgradeHandler();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static inline PublishedInstance<MainScene> instance_;
    int levelSubscription_ = 0;
};
