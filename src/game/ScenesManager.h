#pragma once
// Switches "MainScene" between the main screen and the song-quiz screen.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/ui/IRelease.h"

class ScenesManager : public engine::Component {
public:
    static ScenesManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::GameObject> mainScene;       // the object with the MainScene component
    engine::Ref<engine::GameObject> guessSongScene;  // the quiz screen, with the GuessSongScene
    engine::Vec3 mainSceneRedPos, gameSceneRedPos;
    engine::OptionalRef<engine::GameObject> loadScene;  // the loading screen, set by start-up

    // The song quiz has the data of the current level, or every song is done
    // (SongManager::LevelAtHand).
    static bool CanEnterGame();
    void OpenFillGameScene(std::function<void()> error);
    void OpenFillGameSceneHandler();
    void CloseFillGameScene();
    bool QuizShown() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    // The quiz screen's way back to the main screen.
    void BindBackButton();
    static inline PublishedInstance<ScenesManager> instance_;
    vumo::uiframework::FEventConnection reopen_;
    bool backBound_ = false;
};
