/*
 * Copies the shipped JSON settings into an overlay directory, changing the fields that tie the
 * game to a test's servers, package and ads; the shipped files are only read. The overlay repeats
 * their layout below Configs. The ad name "fakea" links the written configuration to the installed
 * fake network, so a test that needs ads makes both calls.
 */
#include "ServerOverlay.h"

#include <fstream>
#include <iterator>

#include "fakes/FakeAdAdapter.h"

namespace gametest {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WriteServerOverlay(const std::filesystem::path& overlay, const ServerSettings& settings,
                        const std::function<void(nlohmann::json& config)>& tweak) {
    using Json = nlohmann::json;
    auto assets = std::filesystem::path(SONGQUIZ_SOURCE_DIR) / "assets/Resources/Configs";
    Json app = Json::parse(ReadFile(assets / "AppConfig.json"));
    app["vumoMd5Key"] = settings.signKey;
    app["applicationID"] = settings.package;
    app["clipHostURL"] = settings.clipHostUrl;
    WriteFile(overlay / "Configs/AppConfig.json", app.dump(1));
    Json configs = Json::parse(ReadFile(assets / "GameConfig/GameConfig.json"));
    // Only the first entry of "configs" is changed; the others are written back as they were read.
    Json& c = configs["configs"][0];
    c["Release"] = true;
    c["isOpenAI"] = false;
    c["isOpenNewAI"] = false;
    // The server address goes in as a list with one element, not as a plain string.
    c["redPacketConfig"] = {{"isOpenRedEnvelope", true},
                            {"redPacketServerUrl", {settings.redPacketServerUrl}}};
    c["adConfigs"] = Json::array({{{"adID", "fakea"},
                                   {"enableInterstitial", true},
                                   {"enableReward", true},
                                   {"enableBanner", true},
                                   {"enableNative", false},
                                   {"rewardID", "fakea-reward"},
                                   {"interstitialID", "fakea-inter"},
                                   {"bannerID", "fakea-banner"}}});
    // Runs after the overrides, so it can replace any of them. An empty function is skipped,
    // because calling one throws.
    if (tweak) tweak(c);
    WriteFile(overlay / "Configs/GameConfig/GameConfig.json", configs.dump(1));
}

void InstallFakeAdNetwork() {
    fakes::FakeAdAdapter::Install({"fakea"});
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    net.reward.loaded = net.interstitial.loaded = true;
    net.reward.show = net.interstitial.show = {fakes::FakeAdAdapter::Ending::Completed, 3};
}

std::string ShippedClip() {
    return ReadFile(std::filesystem::path(SONGQUIZ_SOURCE_DIR) /
                    "assets/StreamingAssets/LocalMusic/0_2.text");
}

}  // namespace gametest
