#pragma once
// The game's side of the red-packet module: answers every call the module makes into the host.
// It reaches the start-up component, the quiz, the scenes, the envelope, the marquee and the ad
// placements directly.
#include <memory>
#include <string>

#include "cashRedPacket/core/RedPacketListener.h"

class RedManagerListener : public vumo::cashRedPacket::RedPacketListener {
public:
    static constexpr const char* FirstRedOpenKey = "First_Red_Open";
    static constexpr const char* RedTimesKey = "Red_Times";
    static constexpr const char* FirstCommentPromptKey = "First_CommentPrompt";

    int num = 0;  // the last paid envelope-open count

    void onOpen() override;
    void onInitSuccess(vumo::cashRedPacket::GCBase* login) override;
    void onRedPacketOpenCount() override {}
    void onRedPacketCloseCount() override {}
    void OnGamePassOpen(bool isSuccess) override;
    void OnGamePassClick() override;
    void onShowWaitOpen() override;
    void onCloseWaitOpen() override {}
    bool ShowRewardAD(const std::string& position,
                      std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                      bool needTips) override;
    bool ShowInterstitialAD(const std::string& position,
                            std::shared_ptr<VumoGames::ad::AdShowListener> listener) override;
    bool isOpenNativeAD() override;
    void OnReLogin() override;
    void OnLoadWXHeadIcon(std::shared_ptr<engine::Sprite> sprite) override;
    void OnMoneyChange() override;
    void OnGoldChange() override {}
    void OnGoalTipsWindowCLose() override;
    const vumo::cashRedPacket::RedPacketConfig& GetRedPacketConfig() override;
    void OnPlaySound(vumo::cashRedPacket::RedPacketSoundEnum) override {}
    bool can888Show() override { return true; }
    void AddProps(int propType, int num) override;
    int GetPlayerLevel() override;
    int GetPlayerPassNum() override;
    bool isGameSoundMute() override { return false; }
};
