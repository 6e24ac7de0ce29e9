/*
 * Builds the state in which the strategy "C" windows can run inside a test and takes the shared
 * parts of it down again. SetUp lets the base fixture prepare first, then points the global
 * configuration at the recording host and the local server, and fills registration, tables and
 * login. Tests change the public fields of the host, the login or pricedAd, act on a window, and
 * then read what the host, the toast list and the server recorded. The settings are global, so
 * what a test changes can reach the next one unless TearDown or the next SetUp replaces it.
 */
#pragma once
// Shared set-up of the strategy-"C" window tests: the strategy-"B" fixture switched to "C", the
// Red3 windows registered, a registration with the 88 and 100 draws on, draw tables with eight
// prize cells each, running draw countdowns, a host that records props, interstitials and
// native ads, and the fake red-packet server.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/ui/Red3888CheckPlane.h"
#include "cashRedPacket/ui/Red3UiComponents.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red3test {

using namespace vumo::cashRedPacket;
using Json = nlohmann::json;
using red2test::Red2UiTest;
using vumo::uiframework::GameUIManager;

// Shared by the client, through SetSignKey, and the fake server's constructor; both sides have to
// hold the same key and package.
inline constexpr const char* kKey = "test-sign-key";
inline constexpr const char* kPackage = "com.test.songquiz";
inline constexpr const char* kDrawPath = "//c/play/single_draw";

class Red3Host : public red2test::HostListener {
public:
    std::vector<std::pair<int, int>> props;
    std::vector<std::string> interstitials;
    bool interstitialsCloseAtOnce = true;
    double interstitialPrice = 0.02;
    bool nativeOn = false;
    bool ShowInterstitialAD(const std::string& position,
                            std::shared_ptr<VumoGames::ad::AdShowListener> listener) override {
        interstitials.push_back(position);
        // The close is reported from inside the call, before it returns, so code under test sees
        // onClose before the result of ShowInterstitialAD. With interstitialsCloseAtOnce off, the
        // position is still recorded but the listener hears nothing.
        if (interstitialsCloseAtOnce && listener) listener->onClose(position, interstitialPrice);
        return true;
    }
    bool isOpenNativeAD() override { return nativeOn; }
    void AddProps(int type, int num) override { props.emplace_back(type, num); }
};

class Red3UiTest : public Red2UiTest {
protected:
    void SetUp() override {
        Red2UiTest::SetUp();
        // Follows the base SetUp so that this host is the one left in place.
        RedPacketGlobalConfig::redPacketListener = &host3;
        RegisterRed3UiComponents();
        CGBase::SetUserStrategy("C");
        VumoGames::Utils::GameUtils::SetSignKey(kKey);
        RedPacketGlobalConfig::SetApplicationName(kPackage);
        RedPacketGlobalConfig::serverUrl = server.BaseUrl();
        RedPacketNetworkManager::Init(manager);
        manager->isInit = true;
        auto registration = std::make_shared<GCRegister>();
        registration->userType = "C";
        registration->subModuleList = {"red88", "red100"};
        registration->unlockSingleDraw.aDrawUnlockLevel = 1;
        registration->unlockSingleDraw.bDrawUnlockLevel = 1;
        GCRegister::Instance = registration;
        auto tables = std::make_shared<GCInitModel>();
        for (int i = 0; i < 8; ++i) {
            // Area ids run from 10 to 17 here and from 20 to 27 in the other table, so an id tells
            // which table a prize is from. One cell in each has a different bonus type: id 10
            // here, id 23 there.
            SingleDraw88Template a;
            a.areaId = 10 + i;
            a.bonusType = i == 0 ? 2 : 1;
            a.bonusNum = 0.1 * (i + 1);
            a.desc = "奖" + std::to_string(i);
            tables->singleADraw.push_back(a);
            SingleDraw100Template b;
            b.areaId = 20 + i;
            b.bonusType = i == 3 ? 102 : 4;
            b.bonusNum = 1;
            b.desc = "星" + std::to_string(i);
            tables->singleBDraw.push_back(b);
        }
        CDrawConstantTemplate constants;
        constants.maxSingle88DrawCount = 30;
        constants.maxSingle100DrawCount = 20;
        constants.maxDownRedCount = 20;
        constants.maxCapsuleCount = 3;
        tables->constants = constants;
        GCInitModel::SetGcInitModel(tables);
        // The id is kept both in the login data and in CGBase, and the two have to agree.
        Login().id = 777;
        CGBase::SetUserId(777);
        Login().SetCurrentMoney(1.5, false);
        Login().playerLevel = 5;
        Login().totalPassCount = 5;
        Login().singleADrawRemainTime = 3600;
        Login().singleBDrawRemainTime = 3600;
        manager->InitRed388CountData();
        manager->InitRed3100CountData();
        // Reads pricedAd when it is called, so a test can switch the priced ad on or off while a
        // window is open. It captures the fixture, which is why TearDown clears it.
        Red3888CheckPlane::canShowHighInterstitial = [this](float) { return pricedAd; };
    }
    void TearDown() override {
        Red3888CheckPlane::canShowHighInterstitial = nullptr;
        GCRegister::Instance = nullptr;
        GCInitModel::Reset();
        RedPacketGlobalConfig::tipsHook = nullptr;
        // Later tests sign with their own settings.
        RedPacketGlobalConfig::SetApplicationName({});
        VumoGames::Utils::GameUtils::SetSignKey({});
        Red2UiTest::TearDown();
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        // A missing node gives a text that names its path, so a failed comparison tells what was
        // not found instead of crashing on a null pointer.
        return text ? text->text : "<missing " + path + ">";
    }
    // Recording is opt-in: without this call toasts stays empty and Toasted finds nothing.
    void RecordToasts() {
        RedPacketGlobalConfig::tipsHook = [this](const std::string& t) { toasts.push_back(t); };
    }
    // Compares the whole text, so a toast that merely contains the words does not count.
    bool Toasted(const std::string& text) const {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    // A draw reply: `areas` the prize rows drawn (as JSON templates) for the list of `playType`.
    static Json DrawReply(int playType, Json results, double currentMoney = 2.5) {
        Json r = {{"playType", playType},         {"redMoney", 0.3},
                  {"currentMoney", currentMoney}, {"singleASurplusCount", 12},
                  {"singleBSurplusCount", 12},    {"todayUsedSingleACount", 1},
                  {"todayUsedSingleBCount", 1},   {"totalUseSingleACount", 1},
                  {"totalUseSingleBCount", 1},    {"singleACurrentMoney", 20.5},
                  {"singleBCurLuckyStar", 37}};
        // The prize list goes in as a string holding JSON, not as a nested array. Play type 101
        // fills resultBList; another type, such as 100, fills resultAList.
        r[playType == 101 ? "resultBList" : "resultAList"] = results.dump();
        return r;
    }
    static Json Prize(int areaId, int bonusType, double bonusNum, const std::string& desc) {
        return {{"areaId", areaId},
                {"bonusType", bonusType},
                {"bonusNum", bonusNum},
                {"desc", desc},
                {"abroadDesc", ""}};
    }

    Red3Host host3;
    bool pricedAd = true;
    std::vector<std::string> toasts;
    fakes::RedPacketServer server{kKey, kPackage};
};

}  // namespace red3test
