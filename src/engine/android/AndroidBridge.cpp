#include "engine/android/AndroidBridge.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Application.h"

namespace fs = std::filesystem;

namespace engine::AndroidBridge {
namespace {

constexpr size_t kMaxCalls = 1000;
constexpr const char* kPlugin = "cn.vumo.plugin.GamePlugin";
constexpr const char* kUnityPlayer = "com.unity3d.player.UnityPlayer";
constexpr const char* kActivity = "com.unity3d.player.UnityPlayerActivity";
constexpr const char* kTelephony = "android.telephony.TelephonyManager";

std::string Key(const std::string& className, const std::string& method) {
    return Str(className, "#", method);
}

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, Handler> statics;
    std::unordered_map<std::string, InstanceHandler> instances;
    std::deque<Call> calls;
    std::unordered_set<std::string> reported;
    std::unordered_map<std::string, std::string> settings;
    JavaObjectPtr activity;

    std::mutex idMutex;
    std::string idPath, id;

    Registry();
    void InstallDefaults();
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

void Record(const std::string& className, const std::string& method,
            const std::vector<JavaValue>& args, bool isStatic) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    if (r.calls.size() >= kMaxCalls) r.calls.pop_front();
    r.calls.push_back({className, method, args, isStatic});
}

void ReportUnknown(const std::string& className, const std::string& method) {
    Registry& r = GetRegistry();
    bool first;
    {
        std::lock_guard lock(r.mutex);
        first = r.reported.insert(Key(className, method)).second;
    }
    if (first) Log::Warning(Str("AndroidBridge: no desktop handler for ", className, ".", method));
}

// The locale as Java reports it: language "zh", country "CN".
std::pair<std::string, std::string> DesktopLocale() {
    std::string value;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) {
            value = v;
            break;
        }
    size_t end = value.find_first_of("_.@");
    std::string language = value.substr(0, end);
    std::string country;
    if (end != std::string::npos && value[end] == '_')
        country = value.substr(end + 1, value.find_first_of(".@", end) - end - 1);
    for (auto& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (language.empty() || language == "c" || language == "posix") return {"en", ""};
    return {language, country};
}

std::string OsVersion() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return Str(u.sysname, " ", u.release);
}

JavaObjectPtr Activity() {
    Registry& r = GetRegistry();
    {
        std::lock_guard lock(r.mutex);
        if (r.activity) return r.activity;
    }
    // Made outside the lock: constructing an object goes through the bridge.
    auto made = std::make_shared<AndroidJavaObject>(kActivity);
    std::lock_guard lock(r.mutex);
    if (!r.activity) r.activity = made;
    return r.activity;
}

bool IsDeviceId(const std::string& s) {
    if (s.size() != 16) return false;
    for (unsigned char c : s)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::string NewDeviceId() {
    std::random_device device;
    uint64_t bits = (uint64_t(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// Written whole to a private temporary file and renamed, so a reader never sees half an id.
bool StoreDeviceId(const fs::path& path, const std::string& id) {
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, id.data(), id.size()) == ssize_t(id.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) fs::remove(temp, ec);
    return ok && !ec;
}

Registry::Registry() {
    InstallDefaults();
}

void Registry::InstallDefaults() {
    auto text = [](const std::string& s) {
        return [s](const std::vector<JavaValue>&) -> JavaValue { return s; };
    };
    auto arg = [](const std::vector<JavaValue>& args, size_t i) {
        return i < args.size() ? args[i].AsString() : std::string();
    };
    statics[Key(kPlugin, "GetLanguage")] = [](const std::vector<JavaValue>&) -> JavaValue {
        return DesktopLocale().first;
    };
    statics[Key(kPlugin, "GetCountry")] = [](const std::vector<JavaValue>&) -> JavaValue {
        return DesktopLocale().second;
    };
    statics[Key(kPlugin, "GetOSVersion")] = text(OsVersion());
    statics[Key(kPlugin, "getAndroidMetaData")] = [arg](const std::vector<JavaValue>& args) {
        return JavaValue(GetSetting(arg(args, 0)).value_or(""));
    };
    statics[Key(kPlugin, "ShowTips")] = [arg](const std::vector<JavaValue>& args) {
        Log::Info(Str("Tips: ", arg(args, 0)));
        return JavaValue();
    };
    statics[Key("android.provider.Settings$Secure", "getString")] =
        [arg](const std::vector<JavaValue>& args) {
            return arg(args, 1) == "android_id" ? JavaValue(DeviceId()) : JavaValue();
        };
    statics[Key(kUnityPlayer, "currentActivity")] = [](const std::vector<JavaValue>&) {
        return JavaValue(Activity());
    };
    // There are no hardware or advertising identifiers on a desktop.
    statics[Key(kActivity, "GetOAID")] = text("");
    statics[Key(kTelephony, "getDeviceId")] = text("");
    statics[Key(kActivity, "getContentResolver")] = [](const std::vector<JavaValue>&) {
        return JavaValue(std::make_shared<AndroidJavaObject>("android.content.ContentResolver"));
    };
    statics[Key(kActivity, "getSystemService")] = [arg](const std::vector<JavaValue>& args) {
        if (arg(args, 0) != "phone") return JavaValue();
        return JavaValue(std::make_shared<AndroidJavaObject>(kTelephony));
    };
}

}  // namespace

void RegisterStatic(const std::string& className, const std::string& method, Handler handler) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    if (handler)
        r.statics[Key(className, method)] = std::move(handler);
    else
        r.statics.erase(Key(className, method));
}

void RegisterInstance(const std::string& className, const std::string& method,
                      InstanceHandler handler) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    if (handler)
        r.instances[Key(className, method)] = std::move(handler);
    else
        r.instances.erase(Key(className, method));
}

void Reset() {
    Registry& r = GetRegistry();
    {
        std::lock_guard lock(r.mutex);
        r.statics.clear();
        r.instances.clear();
        r.calls.clear();
        r.reported.clear();
        r.settings.clear();
        r.activity.reset();
        r.InstallDefaults();
    }
    std::lock_guard lock(r.idMutex);
    r.idPath.clear();
    r.id.clear();
}

std::vector<Call> Calls() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return {r.calls.begin(), r.calls.end()};
}

void ClearCalls() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.calls.clear();
}

JavaValue InvokeStatic(const std::string& className, const std::string& method,
                       std::vector<JavaValue> args) {
    Record(className, method, args, true);
    Handler handler;
    {
        Registry& r = GetRegistry();
        std::lock_guard lock(r.mutex);
        if (auto it = r.statics.find(Key(className, method)); it != r.statics.end())
            handler = it->second;
    }
    // Handlers run unlocked: they may call back into the bridge.
    if (handler) return handler(args);
    ReportUnknown(className, method);
    return {};
}

namespace {

// The instance handler, or else the static one, of a class's method; false when neither exists.
bool Dispatch(AndroidJavaObject& self, const std::string& method,
              const std::vector<JavaValue>& args, JavaValue& result) {
    InstanceHandler instance;
    Handler shared;
    {
        Registry& r = GetRegistry();
        std::lock_guard lock(r.mutex);
        std::string key = Key(self.className(), method);
        if (auto it = r.instances.find(key); it != r.instances.end())
            instance = it->second;
        else if (auto st = r.statics.find(key); st != r.statics.end())
            shared = st->second;
    }
    if (instance)
        result = instance(self, args);
    else if (shared)
        result = shared(args);
    else
        return false;
    return true;
}

}  // namespace

JavaValue InvokeInstance(AndroidJavaObject& self, const std::string& method,
                         std::vector<JavaValue> args) {
    Record(self.className(), method, args, false);
    JavaValue result;
    // Any class may be constructed; only a registered "<init>" does something with it.
    if (!Dispatch(self, method, args, result) && method != "<init>")
        ReportUnknown(self.className(), method);
    return result;
}

JavaValue GetField(AndroidJavaObject& self, const std::string& field) {
    Record(self.className(), field, {}, false);
    JavaValue result;
    if (Dispatch(self, field, {}, result)) return result;
    result = self.Field(field);
    if (std::holds_alternative<std::monostate>(result)) ReportUnknown(self.className(), field);
    return result;
}

void SendMessage(std::string objectName, std::string method, std::string argument) {
    if (!Engine::Exists()) {
        Log::Warning(Str("AndroidBridge: no engine to deliver ", method, " to ", objectName));
        return;
    }
    Engine::Get().Post([objectName = std::move(objectName), method = std::move(method),
                        argument = std::move(argument)] {
        GameObject* target = GameObject::Find(objectName);
        if (!target)
            Log::Warning(Str("AndroidBridge: no object named ", objectName, " for ", method));
        else if (!target->SendMessage(method, argument))
            Log::Warning(Str("AndroidBridge: ", objectName, " does not handle ", method));
    });
}

void SetSetting(const std::string& key, const std::string& value) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.settings[key] = value;
}

std::optional<std::string> GetSetting(const std::string& key) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.settings.find(key);
    if (it == r.settings.end()) return std::nullopt;
    return it->second;
}

std::string DeviceId() {
    fs::path path = fs::path(Application::persistentDataPath()) / "device_id";
    Registry& r = GetRegistry();
    std::lock_guard lock(r.idMutex);
    if (r.idPath == path.string()) return r.id;
    std::string id;
    if (std::ifstream in(path); in) std::getline(in, id);
    if (!IsDeviceId(id)) {
        id = NewDeviceId();
        if (!StoreDeviceId(path, id))
            Log::Error(Str("Cannot store the device id in ", path.string()));
    }
    r.idPath = path.string();
    r.id = id;
    return id;
}

}  // namespace engine::AndroidBridge
