#pragma once
// Read-only game resources addressed by extension-less paths ("Lang/cn"), searched in the
// overlay directory first and then among the built-in resources.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Directories the application reads from and writes to; empty fields take the defaults.
struct ResourceOptions {
    std::string assetsDir{};     // holds Resources/ and StreamingAssets/
    std::string overlayDir{};    // operator-supplied resources, searched before the built-in ones
    std::string dataDir{};       // persistent: $XDG_DATA_HOME/songquiz or ~/.local/share/songquiz
    std::string streamingDir{};  // read-only: <assetsDir>/StreamingAssets
};

// Replaces the directories (and forgets what was resolved under the old ones). Works without an
// Engine; until it is called the defaults apply.
void InstallResources(const ResourceOptions& options);
// The directories in use, defaults filled in.
ResourceOptions CurrentResourceOptions();

namespace Resources {

// The file a resource path names: the exact name, then with .json .txt .bytes .png .jpg .mp3
// .ogg .wav .ttf .ttc .layout. Absolute paths and ".." are refused; a miss is logged once.
std::optional<std::string> ResolvePath(std::string_view path);
// Without a UTF-8 byte order mark.
std::optional<std::string> LoadText(std::string_view path);
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
// Silent: a miss is an answer, not a fault.
bool Exists(std::string_view path);

}  // namespace Resources

}  // namespace engine
