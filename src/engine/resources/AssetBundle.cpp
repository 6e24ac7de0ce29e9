/*
 * Reads, writes and unpacks content bundles. FromBytes verifies the checksum over the whole body,
 * then parses the entries into a sorted map that owns copies of the data, so the input buffer can
 * go afterwards. Pack writes the same layout, and both hold names to IsSafeName. Lookups go
 * through Find, which tries the exact name and then known extensions. ExtractTo writes the map out
 * as files and checks each destination against the directory again, since links on disk are beyond
 * what name checks can see.
 */
#include "engine/resources/AssetBundle.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "SQBUNDLE";
constexpr uint8_t kVersion = 1;

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // Compares with what is left rather than adding to pos_, because a large n could wrap the sum.
    // A failed take leaves the position and `out` as they were.
    bool Take(size_t n, std::span<const uint8_t>& out) {
        if (bytes_.size() - pos_ < n) return false;
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }
    // Builds the value from the most significant byte down: 01 02 with width 2 gives 258. Widths
    // above 4 would push the leading bytes out of the 32-bit result.
    bool Number(size_t width, uint32_t& out) {
        std::span<const uint8_t> b;
        if (!Take(width, b)) return false;
        out = 0;
        for (uint8_t x : b) out = out << 8 | x;
        return true;
    }
    size_t Left() const { return bytes_.size() - pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// The mirror of Reader::Number: 258 with width 2 is written as 01 02. Bits above the given width
// are dropped.
void PutNumber(std::string& out, uint32_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out.push_back(char(value >> shift));
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
    // Built once, on the first call. Each slot holds the effect of eight single-bit steps for one
    // byte value, so the loop below handles a whole byte per lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    // The final inversion undoes the initial value when there is no input, so empty input gives 0.
    return crc ^ 0xFFFFFFFFu;
}

bool AssetBundle::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '/') return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\' || c == ':')
            return false;
    size_t start = 0;
    // The bound includes name.size() so that a trailing slash is caught: for "a/" the second pass
    // starts at 2, finds an empty part and refuses the name. "a//b" fails in the same way.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view part = name.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::span<const uint8_t> bytes,
                                                    std::string* error) {
    auto fail = [error](std::string why) -> std::shared_ptr<AssetBundle> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // The smallest bundle is 17 bytes: magic 8, version 1, count 4, checksum 4. This check is what
    // lets the reads of those fields below ignore their results.
    if (bytes.size() < kMagic.size() + 1 + 4 + 4) return fail("too short to be a bundle");
    std::span<const uint8_t> body = bytes.first(bytes.size() - 4);
    Reader tail(bytes.subspan(bytes.size() - 4));
    uint32_t crc = 0;
    tail.Number(4, crc);
    // The checksum is tested before the magic, so a file of some other kind is normally reported
    // as a checksum mismatch rather than as not a bundle.
    if (Crc32(body) != crc) return fail("the checksum does not match");

    Reader in(body);
    std::span<const uint8_t> magic;
    in.Take(kMagic.size(), magic);
    if (std::string_view(reinterpret_cast<const char*>(magic.data()), magic.size()) != kMagic)
        return fail("not a bundle");
    uint32_t version = 0, count = 0;
    in.Number(1, version);
    if (version != kVersion) return fail("unknown bundle version");
    in.Number(4, count);
    if (count > kMaxEntries) return fail("too many entries");
    auto bundle = std::make_shared<AssetBundle>();
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength = 0, dataLength = 0;
        std::span<const uint8_t> name, data;
        // The order of the reads is the file's layout, and the short circuit stops at the first
        // field that does not fit. A length larger than the remaining bytes fails in Take before
        // anything is copied.
        if (!in.Number(2, nameLength) || !in.Take(nameLength, name) || !in.Number(4, dataLength) ||
            !in.Take(dataLength, data))
            return fail("the bundle is truncated");
        std::string key(name.begin(), name.end());
        if (!IsSafeName(key)) return fail("an entry name is not a safe relative path");
        // emplace leaves an existing key alone and reports false, which is how a repeated name is
        // noticed.
        if (!bundle->entries_.emplace(std::move(key), std::string(data.begin(), data.end())).second)
            return fail("an entry name is repeated");
    }
    if (in.Left() != 0) return fail("bytes follow the last entry");
    return bundle;
}

// Entries are written in the map's sorted order, so equal maps give identical bytes.
std::string AssetBundle::Pack(const std::map<std::string, std::string>& entries) {
    std::string out(kMagic);
    out.push_back(char(kVersion));
    PutNumber(out, uint32_t(entries.size()), 4);
    for (const auto& [name, data] : entries) {
        if (!IsSafeName(name)) return {};
        PutNumber(out, uint32_t(name.size()), 2);
        out += name;
        PutNumber(out, uint32_t(data.size()), 4);
        out += data;
    }
    PutNumber(out, Crc32({reinterpret_cast<const uint8_t*>(out.data()), out.size()}), 4);
    return out;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

// The exact name wins, then the order of the list decides: with both "logo.json" and "logo.png"
// present, "logo" gives the JSON. The pointer refers into entries_ and is valid only while the
// bundle lives.
const std::string* AssetBundle::Find(std::string_view name) const {
    if (auto it = entries_.find(name); it != entries_.end()) return &it->second;
    for (std::string_view ext :
         {".json", ".txt", ".bytes", ".png", ".jpg", ".mp3", ".ogg", ".wav", ".ttf", ".layout"}) {
        std::string withExt = std::string(name) + std::string(ext);
        if (auto it = entries_.find(withExt); it != entries_.end()) return &it->second;
    }
    return nullptr;
}

bool AssetBundle::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view name) const {
    const std::string* data = Find(name);
    if (!data) return std::nullopt;
    std::string_view text = *data;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::string(text);
}

std::optional<std::vector<uint8_t>> AssetBundle::LoadBytes(std::string_view name) const {
    const std::string* data = Find(name);
    if (!data) return std::nullopt;
    return std::vector<uint8_t>(data->begin(), data->end());
}

bool AssetBundle::ExtractTo(const std::string& dir) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::absolute(dir), ec);
    if (ec) {
        Log::Error("AssetBundle: no directory to unpack into");
        return false;
    }
    for (const auto& [name, data] : entries_) {
        fs::path target = (root / name).lexically_normal();
        // Names are checked when read; a link already in the directory must not lead out either.
        std::error_code made, resolved, linked;
        fs::create_directories(target.parent_path(), made);
        fs::path parent = fs::weakly_canonical(target.parent_path(), resolved);
        // Compares whole path components, so "/data/pack2" does not count as inside "/data/pack".
        // The parent is inside only if every component of the root was matched.
        auto inside = std::mismatch(root.begin(), root.end(), parent.begin(), parent.end());
        if (made || resolved || inside.first != root.end() || fs::is_symlink(target, linked)) {
            Log::Error("AssetBundle: an entry would leave the unpack directory");
            // Stops at the first failure; entries already written stay on disk.
            return false;
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(data.data(), std::streamsize(data.size()));
        // A stream that failed to open or to write stays failed, so this one test covers opening,
        // writing and flushing.
        if (!out.flush()) {
            Log::Error("AssetBundle: cannot write an entry");
            return false;
        }
        ::chmod(target.c_str(), 0644);
    }
    return true;
}

}  // namespace engine
