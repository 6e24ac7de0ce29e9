/*
 * Answers where the application's data lives, opens web pages and carries the request to quit.
 * OpenURL filters the URL, records it, then passes it to the installed handler, to xdg-open, or to
 * the log alone when there is no display. The handler and the last URL share one mutex; the quit
 * flag is atomic and needs none.
 */
#include "engine/resources/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

extern char** environ;

namespace engine::Application {
namespace {

std::mutex urlMutex;
std::function<void(const std::string&)> urlHandler;
std::string lastUrl;
std::atomic<bool> quitFlag{false};

bool IsWebUrl(const std::string& url) {
    std::string head = url.substr(0, 8);
    for (auto& c : head) c = char(std::tolower(static_cast<unsigned char>(c)));
    size_t scheme = head.starts_with("https://") ? 8 : head.starts_with("http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "dummy") return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void Launch(const std::string& url) {
    // An argument vector, never a shell: the URL cannot smuggle in commands.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); err != 0) {
        Log::Error(Str("OpenURL: xdg-open could not be started (error ", err, ")"));
        return;
    }
    // Reaped off the main thread; xdg-open hands over to the browser and exits.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would stay as a zombie. The pid is captured by
        // value because Launch returns before the thread is done.
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

std::string persistentDataPath() {
    static std::mutex mutex;
    static std::string created;
    std::string dir = CurrentResourceOptions().dataDir;
    std::lock_guard lock(mutex);
    // Only a successful creation is remembered, so a failed one is tried again on the next call,
    // and a changed data directory is created in its turn.
    if (dir != created) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            Log::Error(Str("Cannot create the data directory ", dir, ": ", ec.message()));
        else
            created = dir;
    }
    return dir;
}

std::string streamingAssetsPath() {
    return CurrentResourceOptions().streamingDir;
}

const std::string& version() {
    static const std::string v = SONGQUIZ_VERSION;
    return v;
}

const std::string& platform() {
    static const std::string p = "Linux";
    return p;
}

void OpenURL(const std::string& url) {
    if (!IsWebUrl(url)) {
        Log::Warning("OpenURL refused a URL that is not http(s)");
        return;
    }
    std::function<void(const std::string&)> handler;
    {
        // The handler is copied under the lock and called after it is released, so it may itself
        // call lastOpenedUrl or SetOpenUrlHandler without deadlocking.
        std::lock_guard lock(urlMutex);
        lastUrl = url;
        handler = urlHandler;
    }
    if (handler)
        handler(url);
    else if (HasDisplay())
        Launch(url);
    else
        Log::Info("OpenURL: no display, the URL is only recorded");
}

void SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(urlMutex);
    urlHandler = std::move(handler);
}

std::string lastOpenedUrl() {
    std::lock_guard lock(urlMutex);
    return lastUrl;
}

void Quit() {
    quitFlag = true;
}
bool quitRequested() {
    return quitFlag;
}

}  // namespace engine::Application
