#pragma once
// The song-quiz screen's controller: sets the level controller up once and starts each level.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/runtime/PublishedInstance.h"

class GuessSongScene : public engine::Component {
public:
    static GuessSongScene* Instance() { return instance_.Get(); }

    bool isInit = false;
    engine::OptionalRef<engine::GameObject> EndWindowPatent;  // where the end letter places itself
    engine::Ref<engine::Button> GameSwitch;                   // the button to the mini-game
    // The object with the SongManager (this one when unset).
    engine::OptionalRef<engine::GameObject> songManager;
    engine::Ref<engine::Button> backButton;  // back to the main screen (the scene switch binds it)

    void Init();
    // Loads the current level; SongManager, which owns the level flow, is the only caller.
    void StartFillingGame(bool isNew);
    void OpenOther();
    void CashHandler();
    void AgainHandler();
    void AgainADHandler();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static inline PublishedInstance<GuessSongScene> instance_;
    bool switchBound_ = false;
};
