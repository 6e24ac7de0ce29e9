/*
 * Turns engine errors into posts to the error host. DoSomething prepares the state and registers
 * CSLogErrorHandler, which filters by level and by the reporting switch; AddError then drops
 * errors that come too fast or repeat, and posts the rest. They share one ReportState behind a
 * mutex that is not recursive, so AddError logs and posts only after releasing it: logging can
 * lead straight back into the handler.
 */
#include "net/ErrorReport.h"

#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/android/AndroidBridge.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/resources/Application.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "net/HttpReport.h"

namespace VumoGames::Net {

namespace {

struct ReportState {
    std::mutex mutex;
    int listener = 0;
    std::string host;
    // The minimum value means that no error has arrived yet.
    int64_t lastPostTime = std::numeric_limits<int64_t>::min();
    std::unordered_map<std::string, std::string> errDic;
    std::unordered_set<std::string> postedTraces;  // the values of errDic, for the repeat test
    std::string userInfo;
    std::function<std::string()> androidId, imei;
    std::function<bool()> enabled;
};

ReportState& S() {
    static ReportState state;
    return state;
}

bool RemoteSwitchOn() {
    auto config = Config::GameConfigHelper::Instance();
    // Reporting counts as off while there is no configuration instance.
    return config && config->shouldOpenErrorReport();
}

std::string BuildUserInfo(ReportState& s) {
    const auto* app = Config::AppConfig::Instance();
    // Without a source for the Android id, the IDFA line repeats the engine's device id from the
    // UDID line; without one for the IMEI, that line stays empty.
    std::string androidId = s.androidId ? s.androidId() : engine::AndroidBridge::DeviceId();
    std::string imei = s.imei ? s.imei() : std::string();
    return engine::Str("APPIdentifier:", app ? app->applicationID : std::string(),
                       "\nAppVersion:", engine::Application::version(),
                       "\nUDID:", engine::AndroidBridge::DeviceId(), "\nIDFA:", androidId,
                       "\nIMEI:", imei);
}

}  // namespace

void ErrorReport::DoSomething() {
    Init();
    ReportState& s = S();
    {
        std::lock_guard lock(s.mutex);
        // Dropping the earlier listener first keeps a second call from handling each message
        // twice; 0 stands for no listener.
        if (s.listener) engine::Log::RemoveListener(s.listener);
        s.listener = engine::Log::AddListener(&CSLogErrorHandler);
    }
    engine::Log::Info("错误日志汇报系统初始化");
}

void ErrorReport::Init() {
    ReportState& s = S();
    // Built before the lock is taken, because the id sources are outside callbacks that must not
    // run while the mutex is held.
    std::string info = BuildUserInfo(s);
    std::lock_guard lock(s.mutex);
    s.errDic.clear();
    s.postedTraces.clear();
    s.userInfo = std::move(info);
}

void ErrorReport::SetHost(std::string baseUrl) {
    std::lock_guard lock(S().mutex);
    S().host = std::move(baseUrl);
}

void ErrorReport::SetDeviceIdSources(std::function<std::string()> androidId,
                                     std::function<std::string()> imei) {
    std::lock_guard lock(S().mutex);
    S().androidId = std::move(androidId);
    S().imei = std::move(imei);
}

void ErrorReport::SetEnabledSource(std::function<bool()> enabled) {
    std::lock_guard lock(S().mutex);
    S().enabled = std::move(enabled);
}

void ErrorReport::CSLogErrorHandler(const std::string& condition, const std::string& stackTrace,
                                    engine::LogLevel type) {
    // This test comes before any locking, so the Info lines this class logs itself end here.
    if (type != engine::LogLevel::Error && type != engine::LogLevel::Exception) return;
    std::function<bool()> enabled;
    {
        std::lock_guard lock(S().mutex);
        // Copied under the lock and called after it, so the source may call back into this class
        // without a deadlock.
        enabled = S().enabled;
    }
    // A source that is set replaces the remote switch entirely; the two are not combined.
    if (enabled ? !enabled() : !RemoteSwitchOn()) return;
    AddError(condition, stackTrace);
}

void ErrorReport::AddError(const std::string& condition, const std::string& stackTrace) {
    ReportState& s = S();
    std::string url, text;
    {
        std::lock_guard lock(s.mutex);
        int64_t now = engine::NowMillis();
        // The first test lets the first error through and also keeps the subtraction from
        // overflowing on the minimum value.
        bool tooSoon = s.lastPostTime != std::numeric_limits<int64_t>::min() &&
                       now - s.lastPostTime < int64_t(messageUpdateSendInterval * 1000);
        // Errors logged without a trace share the empty one; only a real trace marks a repeat.
        bool repeated = s.errDic.contains(condition) ||
                        (!stackTrace.empty() && s.postedTraces.contains(stackTrace));
        // Updated for dropped errors too, so each one restarts the 100 ms wait: of errors at 0, 60
        // and 120 ms only the first passes. One dropped as too soon is not recorded and can still
        // be posted later.
        s.lastPostTime = now;
        if (tooSoon || repeated) return;
        s.errDic.emplace(condition, stackTrace);
        s.postedTraces.insert(stackTrace);
        // The error is already recorded at this point, so one that arrives without a host counts
        // as posted until Init or Shutdown clears the records.
        if (s.host.empty()) return;
        url = s.host + kPath;
        text = engine::Str(s.userInfo, "\nTime:", engine::GeneralDateTime(engine::ToLocal(now)),
                           "\nErrorCondition:", condition, "\nErrorStackTrace", stackTrace, "\n");
    }
    // The device block holds identifiers, so the log names the error only.
    engine::Log::Info(engine::Str("错误日志汇报:", condition));
    HttpReport::HttpPost(std::move(url), text, timeOut);
}

// Clears the host and the sources as well, which Init does not, so they must be set again before
// the next run.
void ErrorReport::Shutdown() {
    ReportState& s = S();
    std::lock_guard lock(s.mutex);
    if (s.listener) engine::Log::RemoveListener(s.listener);
    s.listener = 0;
    s.host.clear();
    s.lastPostTime = std::numeric_limits<int64_t>::min();
    s.errDic.clear();
    s.postedTraces.clear();
    s.userInfo.clear();
    s.androidId = nullptr;
    s.imei = nullptr;
    s.enabled = nullptr;
}

}  // namespace VumoGames::Net
