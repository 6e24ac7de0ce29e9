/*
 * Gives the module's callbacks empty bodies and its questions fixed answers, so the replies don't
 * depend on the order or number of calls. The one piece of state is the public config, which the
 * module reads through GetRedPacketConfig. A derived host can therefore set up its config and
 * override single callbacks without keeping the rest consistent.
 */
#pragma once
// A host that answers the red-packet module and does nothing: no ads shown, level and pass
// count 1, sound on. Test hosts derive from it and override only what they record.
#include <memory>
#include <string>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "framework/config/RedPacketConfig.h"

namespace testsupport {

class QuietRedPacketListener : public vumo::cashRedPacket::RedPacketListener {
public:
    using GCBase = vumo::cashRedPacket::GCBase;
    using RedPacketConfig = vumo::cashRedPacket::RedPacketConfig;
    using RedPacketSoundEnum = vumo::cashRedPacket::RedPacketSoundEnum;

    // Handed out by reference, so a change made here shows through a reference the caller already
    // holds; that reference is valid only while this host lives.
    RedPacketConfig config;

    void onOpen() override {}
    void onInitSuccess(GCBase*) override {}
    void onRedPacketOpenCount() override {}
    void onRedPacketCloseCount() override {}
    void OnGamePassOpen(bool) override {}
    void OnGamePassClick() override {}
    void onShowWaitOpen() override {}
    void onCloseWaitOpen() override {}
    // The ad listener is dropped uncalled: the caller gets just the false, and a test that needs
    // an ad's outcome must override this and drive the listener itself.
    bool ShowRewardAD(const std::string&, std::shared_ptr<VumoGames::ad::AdShowListener>,
                      bool) override {
        return false;
    }
    bool ShowInterstitialAD(const std::string&,
                            std::shared_ptr<VumoGames::ad::AdShowListener>) override {
        return false;
    }
    bool isOpenNativeAD() override { return false; }
    void OnReLogin() override {}
    void OnLoadWXHeadIcon(std::shared_ptr<engine::Sprite>) override {}
    void OnMoneyChange() override {}
    void OnGoldChange() override {}
    void OnGoalTipsWindowCLose() override {}
    const RedPacketConfig& GetRedPacketConfig() override { return config; }
    void OnPlaySound(RedPacketSoundEnum) override {}
    // Unlike the other yes-or-no answers here, this one is true.
    bool can888Show() override { return true; }
    void AddProps(int, int) override {}
    int GetPlayerLevel() override { return 1; }
    int GetPlayerPassNum() override { return 1; }
    bool isGameSoundMute() override { return false; }
};

}  // namespace testsupport
