/*
 * Maps resource paths to files and reads them. Find does the searching for the public functions:
 * it consults a cache of resolved names, then probes each root, overlay first, with the exact name
 * and the known extensions. Options, roots, cache and the set of reported misses live in one
 * lazily created State guarded by its mutex. InstallResources replaces the directories and empties
 * both the cache and the set.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kExtensions[] = {".json", ".txt", ".bytes", ".png", ".jpg",   ".mp3",
                                       ".ogg",  ".wav", ".ttf",   ".ttc", ".layout"};

std::string DefaultDataDir() {
    // A relative XDG_DATA_HOME is ignored. With HOME unset or empty too, the path starts at the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "songquiz").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && home[0] ? home : ".") / ".local/share/songquiz").string();
}

ResourceOptions WithDefaults(ResourceOptions o) {
    // assetsDir must be filled in first because the streaming default is built from it: "/opt/a"
    // gives "/opt/a/StreamingAssets".
    if (o.assetsDir.empty()) o.assetsDir = SONGQUIZ_ASSETS_DIR;
    if (o.streamingDir.empty())
        o.streamingDir = (fs::path(o.assetsDir) / "StreamingAssets").string();
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

struct State {
    std::mutex mutex;
    ResourceOptions options = WithDefaults({});
    std::vector<fs::path> roots;  // overlay first
    // Resolved names only: misses are re-checked so files added later are found.
    std::unordered_map<std::string, std::string> resolved;
    std::unordered_set<std::string> reportedMissing;

    State() { SetRoots(); }
    void SetRoots() {
        roots.clear();
        if (!options.overlayDir.empty()) roots.emplace_back(options.overlayDir);
        roots.push_back(fs::path(options.assetsDir) / "Resources");
    }
};

State& GetState() {
    static State state;
    return state;
}

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    // Whole parts are compared, so "a..b" is allowed while "a/../b" is refused.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

bool IsFile(const fs::path& p) {
    // The error code overload reports trouble as "not a file" instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Looks up one path; `report` false silences both log messages, which Exists relies on.
std::optional<std::string> Find(std::string_view path, bool report) {
    State& s = GetState();
    std::string key(path);
    std::vector<fs::path> roots;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.resolved.find(key); it != s.resolved.end()) {
            // A cached file may have been deleted since, so it is checked before use and otherwise
            // searched for anew. While it exists it keeps the name, even if the overlay gains a
            // match later.
            if (IsFile(it->second)) return it->second;
            s.resolved.erase(it);
        }
        // The roots are copied so the disk is probed without holding the lock.
        roots = s.roots;
    }
    if (!IsSafe(path)) {
        if (report) Log::Error(Str("Resource path refused: ", path));
        return std::nullopt;
    }
    // All spellings are tried in one root before the next, so "Lang/cn.txt" in the overlay beats
    // "Lang/cn.json" among the built-in resources.
    for (const auto& root : roots) {
        fs::path base = root / key;
        std::optional<fs::path> hit;
        if (IsFile(base)) hit = base;
        for (const char* ext : kExtensions) {
            if (hit) break;
            fs::path candidate = base;
            // Appends to the name instead of replacing an extension, so "a.b" becomes "a.b.json".
            candidate += ext;
            if (IsFile(candidate)) hit = candidate;
        }
        if (hit) {
            std::lock_guard lock(s.mutex);
            s.resolved[key] = hit->string();
            return hit->string();
        }
    }
    if (report) {
        bool first;
        {
            std::lock_guard lock(s.mutex);
            // insert reports true only for a new key, so a miss is logged once until
            // InstallResources clears the set.
            first = s.reportedMissing.insert(key).second;
        }
        if (first) Log::Warning(Str("Resource not found: ", path));
    }
    return std::nullopt;
}

template <class Out>
std::optional<Out> ReadFile(std::string_view path) {
    auto file = Find(path, true);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::error_code ec;
    auto size = fs::file_size(*file, ec);
    if (!in || ec) {
        Log::Error(Str("Resource unreadable: ", path));
        return std::nullopt;
    }
    // Parentheses matter here: braces would make a vector of two elements instead of `size` zeros.
    Out out(size, 0);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(size));
    // Keeps only what was actually read, in case the file shrank after its size was taken. An
    // empty file gives an empty value, not nullopt.
    out.resize(size_t(in.gcount()));
    return out;
}

}  // namespace

void InstallResources(const ResourceOptions& options) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.options = WithDefaults(options);
    s.SetRoots();
    s.resolved.clear();
    s.reportedMissing.clear();
}

// Returns a copy, so the caller can use it after the lock is released.
ResourceOptions CurrentResourceOptions() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.options;
}

namespace Resources {

std::optional<std::string> ResolvePath(std::string_view path) {
    return Find(path, true);
}

bool Exists(std::string_view path) {
    return Find(path, false).has_value();
}

std::optional<std::string> LoadText(std::string_view path) {
    auto text = ReadFile<std::string>(path);
    // Editors on other platforms like to start text files with a byte order mark.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path) {
    return ReadFile<std::vector<uint8_t>>(path);
}

}  // namespace Resources

}  // namespace engine
