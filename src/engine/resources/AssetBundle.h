#pragma once
// A content bundle: named resources packed in one file, to be downloaded and read in place or
// unpacked into a directory that then serves as a resource overlay. It carries data only:
// nothing in it is ever run, and its names are relative paths that cannot leave the directory
// it is unpacked into.
//
// The file: the magic "SQBUNDLE", a version byte (1), the entry count (4 bytes), then per entry
// the name's length (2 bytes), the name (UTF-8, "/" between folders), the data's length
// (4 bytes) and the data; last the CRC-32 (IEEE) of everything before it (4 bytes). Numbers are
// big-endian.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle {
public:
    static constexpr uint32_t kMaxEntries = 4096;
    static constexpr size_t kMaxNameBytes = 255;

    // Reads a bundle; none (with the reason in `error`) for anything malformed: a wrong magic,
    // version or checksum, truncated data, a repeated name or a name that is empty, absolute,
    // has "." or ".." parts, a backslash or a control character.
    static std::shared_ptr<AssetBundle> FromBytes(std::span<const uint8_t> bytes,
                                                  std::string* error = nullptr);
    // The file of a bundle holding `entries` (name to data); empty when a name is refused.
    static std::string Pack(const std::map<std::string, std::string>& entries);
    // Whether `name` is acceptable as an entry name.
    static bool IsSafeName(std::string_view name);

    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;
    // The entry `name` exactly, or else the first of name + .json .txt .bytes .png .jpg .mp3
    // .ogg .wav .ttf .layout (resource paths are written without extension).
    std::optional<std::string> LoadText(std::string_view name) const;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const;
    // Writes every entry as a plain file (never executable) under `dir`, making folders as
    // needed and replacing files of the same names; false (logged) when a file cannot be
    // written.
    bool ExtractTo(const std::string& dir) const;

private:
    const std::string* Find(std::string_view name) const;
    std::map<std::string, std::string, std::less<>> entries_;
};

// CRC-32 (IEEE 802.3, as zlib computes it).
uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace engine
