#pragma once
// The picture mode's screen controller, the older twin of GuessSongScene: sets the song level
// controller up once, starts each level with the cash bar shown only where red packets pay,
// and offers a random picture for a rewarded video.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/runtime/PublishedInstance.h"
#include "game/effects/CashBar.h"

class PictureScene : public engine::Component {
public:
    static PictureScene* Instance() { return instance_.Get(); }

    engine::Ref<engine::Button> Home;  // back to the main screen
    bool isInit = false;
    engine::OptionalRef<::CashBar> CashBar;
    engine::OptionalRef<engine::Button> CashBtn, AgainBtn;

    void Init();
    // The cash bar shows only for server players of strategies "B" to "D" with red packets on.
    void StartFillingGame(bool isNew);
    void CashHandler();
    void AgainHandler();
    void AgainADHandler();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static inline PublishedInstance<PictureScene> instance_;
};
