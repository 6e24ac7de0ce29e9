#pragma once
// The song-quiz screen's controller: sets the level controller up once and starts each level.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GuessSongScene : public engine::Component {
public:
    static GuessSongScene* Instance() { return instance_.Get(); }

    bool isInit = false;
    engine::ObjectRef EndWindowPatent;  // where the end letter places itself
    engine::ObjectRef GameSwitch;       // the button to the mini-game
    engine::ObjectRef songManager;      // the object with the SongManager (this one when unset)
    engine::ObjectRef backButton;       // back to the main screen

    void Init();
    void StartFillingGame(bool isNew);
    void OpenOther();
    void CashHandler();
    void AgainHandler();
    void AgainADHandler();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    static inline engine::Handle<GuessSongScene> instance_;
    bool switchBound_ = false;
};
