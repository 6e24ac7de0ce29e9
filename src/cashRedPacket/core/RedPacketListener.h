#pragma once
// The one way the red-packet module reaches the host game: the game implements this interface
// and hands it to RedPacketGlobalConfig::InitConfig.
#include <memory>
#include <string>

#include "framework/config/RedPacketConfig.h"

namespace engine {
class Sprite;
}
namespace VumoGames::ad {
class AdShowListener;
}

namespace vumo::cashRedPacket {

class GCBase;
// The module's sounds; the sound player defines the values.
enum class RedPacketSoundEnum : int;

class RedPacketListener {
public:
    virtual ~RedPacketListener() = default;

    virtual void onOpen() = 0;
    // After each login record: the host takes over the player id and strategy.
    virtual void onInitSuccess(GCBase* login) = 0;
    virtual void onRedPacketOpenCount() = 0;
    virtual void onRedPacketCloseCount() = 0;
    virtual void OnGamePassOpen(bool isSuccess) = 0;
    virtual void OnGamePassClick() = 0;
    virtual void onShowWaitOpen() = 0;
    virtual void onCloseWaitOpen() = 0;
    // Shows a rewarded ad and calls listener->onClose(position, price) when it is over; false
    // when none was started.
    virtual bool ShowRewardAD(const std::string& position,
                              std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                              bool needTips) = 0;
    virtual bool ShowInterstitialAD(const std::string& position,
                                    std::shared_ptr<VumoGames::ad::AdShowListener> listener) = 0;
    virtual bool isOpenNativeAD() = 0;
    virtual void OnReLogin() = 0;
    // The sprite may be null.
    virtual void OnLoadWXHeadIcon(std::shared_ptr<engine::Sprite> sprite) = 0;
    virtual void OnMoneyChange() = 0;
    virtual void OnGoldChange() = 0;
    virtual void OnGoalTipsWindowCLose() = 0;
    // The current red-packet configuration; never absent.
    virtual const RedPacketConfig& GetRedPacketConfig() = 0;
    virtual void OnPlaySound(RedPacketSoundEnum sound) = 0;
    virtual bool can888Show() = 0;
    virtual void AddProps(int propType, int num) = 0;
    virtual int GetPlayerLevel() = 0;
    virtual int GetPlayerPassNum() = 0;
    virtual bool isGameSoundMute() = 0;
};

}  // namespace vumo::cashRedPacket
