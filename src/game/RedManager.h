#pragma once
// The game's owner of the red-packet module: writes the module's texts for this game, starts
// the module once the remote configuration has loaded, hands it the props images once it is
// switched on, shows it with the song scene and keeps the game's listener for the whole run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/SingletonBehaviour.h"
#include "game/RedManagerListener.h"

namespace engine {
class Sprite;
}
namespace VumoGames::Config {
class GameConfig;
}

class RedManager : public SingletonBehaviour<RedManager> {
public:
    // Where the listener reaches the game above this layer; set by the start-up and the quiz.
    struct Hooks {
        // Main: reallevelId, its setter, NextLevel(), the strategy, the pass count, the head
        // picture and the money display.
        std::function<int()> realLevelId;
        std::function<void(int)> setRealLevelId;
        std::function<void()> nextLevel;
        std::function<void(const std::string&)> setUserType;
        std::function<void(int)> setTotalPassCount;
        std::function<void(std::shared_ptr<engine::Sprite>)> setUserHead;
        std::function<void(float)> setUserMoney;
        // Clears Main.isInit and calls Main.SendLogin(): the first song request.
        std::function<void()> sendLogin;
        // SongManager: forget the current song and level data.
        std::function<void()> clearCurrentSong;
        // Scenes: the loading gate again (loading object on, SongLoad shown), the head of the
        // main scene, the wheel button to GameplayConstants.isOpenWheel, the winners' marquee.
        std::function<void()> showSongLoad;
        std::function<void()> initHead;
        std::function<void(bool)> syncWheelButton;
        std::function<void()> startMarquee;
        // PuzzleADManager: a rewarded video (onReward when earned, onPrice with the close's
        // price) and an interstitial (onClose when it closes); false when none was shown.
        std::function<bool(const std::string& position, bool needTips,
                           std::function<void()> onReward, std::function<void(double)> onPrice)>
            showRewardVideo;
        std::function<bool(const std::string& position, std::function<void()> onClose)>
            showInterstitial;
        // Openings for parts not built yet: the strategy-"A" envelope sets these two (open the
        // waiting packet, move its icon) when it is created. Above, startMarquee waits for the
        // winners' marquee, and syncWheelButton for the lucky wheel (until then the song-quiz
        // setup points it at the main scene's button).
        std::function<void()> openRedPacket;
        std::function<void(float, float, float)> setRedPos;
        // Lives for the module's props (default: the first LivesSystem of the loaded scenes).
        std::function<void(int)> addLives;
    };
    static Hooks& hooks();

    std::unique_ptr<RedManagerListener> redManagerListener;
    bool isLoad = false;
    bool isInit = false;
    std::vector<std::string> sprites;  // the props images, as sprite sources

    // Starts the module once; later calls do nothing.
    void Init();
    // Hands the props images to the module once its switch is on.
    void Init(const VumoGames::Config::GameConfig& config);
    void ShowRed();
    void SetRedPos(float x, float y, float z);
    // Makes the configuration loader start the module when a configuration has loaded.
    static void InstallConfigHook();
    // The game's texts for the module's windows (also run when this manager wakes).
    static void InitRedPacketDesc();

    void RewardRegister();
    void AdShowCall() {}
    void AdClose();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void AwakeValidly() override;
};

// A scene switch: activates its red-packet object once the game's switch is on.
class RedSDK : public engine::Component {
public:
    bool init = false;
    engine::Ref<engine::GameObject> ResSdk;

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
};

// Registers RedManager and RedSDK with the component factory.
void RegisterRedManagerComponents();
