#pragma once
// The game's owner of the red-packet module: writes the module's texts for this game, starts
// the module once the remote configuration has loaded, hands it the props images once it is
// switched on, shows it with the song scene and keeps the game's listener for the whole run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cashRedPacket/core/RedPacketListener.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace engine {
class Sprite;
}
namespace VumoGames::Config {
class GameConfig;
}

// The game's listener (a RedManagerListener). It answers the module by reaching the whole game,
// scenes included, so this owner below the scenes knows it only by the module's interface; the
// listener's file makes it.
std::unique_ptr<vumo::cashRedPacket::RedPacketListener> MakeRedManagerListener();

class RedManager : public SingletonBehaviour<RedManager> {
public:
    std::unique_ptr<vumo::cashRedPacket::RedPacketListener> redManagerListener;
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
