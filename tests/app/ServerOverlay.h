#pragma once
// What the end-to-end tests against the fake servers share: the operator's resources written
// into an overlay, the fake ad network and the shipped clip they serve.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace gametest {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

struct ServerSettings {
    std::string signKey;
    std::string package;
    std::string clipHostUrl;
    std::string redPacketServerUrl;
};

// Release mode, the red-packet module on at the fake's address, the clip host, the fake ad
// network and the test signing key, over the shipped settings. `tweak` edits the chosen game
// configuration (its "redPacketConfig" already holds the server address) before it is written.
void WriteServerOverlay(const std::filesystem::path& overlay, const ServerSettings& settings,
                        const std::function<void(nlohmann::json& config)>& tweak = {});

// The fake ad network "fakea": every ad loaded, and each show completes after three frames.
void InstallFakeAdNetwork();

// A shipped clip's bytes, for the clip host to serve.
std::string ShippedClip();

}  // namespace gametest
