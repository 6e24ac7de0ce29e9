/*
 * Posts signed requests to the game server and holds the decoded replies until a caller takes
 * them. SendMessage starts SyncSendHandler as a routine, the request's completion lands in Finish,
 * and Finish either reports the failure or passes the body to the message buffer that
 * GetBufferedMessage reads. The queue, error handler, package id and thread list share one
 * process-wide state without a lock, so they belong to the main thread. Init has to come before
 * the first send, since it supplies the package id and signing key.
 */
#include "net/NetworkManager.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "framework/config/AppConfig.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/util/GameUtils.h"
#include "net/CGData.h"
#include "net/MessageBuffer.h"

namespace ZKFramework {

namespace {

using VumoGames::Utils::GameUtils;

// A worker of the thread list; `done` is set when its work returns.
struct KeptThread {
    int id = 0;
    // Shared with the thread's own function, which sets it, so the flag stays valid whichever side
    // lets go first.
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    // Declared last and so destroyed first: the jthread destructor requests a stop and joins while
    // the other members still exist.
    std::jthread thread;
};

struct TransportState {
    // Created here as well as in Init, so Buffer() has an object to return even before Init.
    std::unique_ptr<MessageBuffer> messsageBuffer = std::make_unique<MessageBuffer>();
    std::vector<std::unique_ptr<KeptThread>> haveOpenThread;
    int lastThreadId = 0;
    std::function<void()> errorHandlerAction;
    std::string gamePackage;
};

TransportState& State() {
    static TransportState state;
    return state;
}

// On failure the request's own handler runs before the global one and nothing is queued. On
// success the body is decoded under the expected type and tagged with requestId.
void Finish(engine::WebRequest& request, const std::string& type,
            const std::function<void()>& error, uint64_t requestId) {
    if (request.result() != engine::WebResult::Success) {
        if (error) error();
        NetworkManager::ErrorCallBack();
        engine::Log::Warning(engine::Str("Network Error====", type, " ", request.error()));
        return;
    }
    State().messsageBuffer->DecodeMsg(request.text(), type, requestId);
    engine::Log::Info(engine::Str("Network Receive====", type));
    engine::Log::Info("Form upload complete!");
}

}  // namespace

void NetworkManager::Init() {
    if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance())
        engine::Log::Info(
            engine::Str("NetworkManager dispatcher ", dispatcher->gameObject().name()));
    TransportState& s = State();
    // Drops replies not yet taken. Finish looks the buffer up when a reply completes, so a request
    // still in flight would land in the new one.
    s.messsageBuffer = std::make_unique<MessageBuffer>();
    s.haveOpenThread.clear();  // stops and waits for any left from before
    if (const auto* app = VumoGames::Config::AppConfig::Instance()) {
        s.gamePackage = app->applicationID;
        // An empty key in the settings leaves the signing key as it was.
        if (!app->vumoMd5Key.empty()) GameUtils::SetSignKey(app->vumoMd5Key);
    }
    // Server certificates: the engine's clients verify chain and host name on every request.
}

// Only the time is read from data, so data need not outlive the call. Without a component the
// failure is reported before this returns, through the same two handlers in the same order as a
// network failure.
void NetworkManager::SendMessage(const GameNet::CGData& data, std::string serverURL,
                                 std::string type, std::string payload, std::function<void()> error,
                                 uint64_t requestId) {
    NetworkManager* self = Instance();
    if (!self) {
        engine::Log::Error(engine::Str("Network Send without transport ", type));
        if (error) error();
        ErrorCallBack();
        return;
    }
    self->StartRoutine(self->SyncSendHandler(data.time, std::move(serverURL), std::move(type),
                                             std::move(payload), std::move(error), requestId),
                       "NetworkManager.SyncSendHandler");
}

bool NetworkManager::HasBufferedMessage() {
    return Buffer().HasBufferedMessage();
}

size_t NetworkManager::BufferedCount() {
    return Buffer().Count();
}

std::optional<Message> NetworkManager::GetBufferedMessage() {
    return Buffer().GetBufferedMessage();
}

void NetworkManager::ErrorCallBack() {
    // Copied so a handler may replace itself.
    if (auto handler = State().errorHandlerAction) handler();
}

void NetworkManager::SetErrorHandler(std::function<void()> handler) {
    State().errorHandlerAction = std::move(handler);
}

int64_t NetworkManager::SignUserId() {
    int64_t id = 0;
    std::string text = engine::PlayerPrefs::GetString(GameUtils::CommonUtils_PlayerID, "0");
    // Returns a plain 0 on failure, whatever a failed parse may have left in id.
    return engine::ParseInt(text, id) ? id : 0;
}

// The strings are taken by value because the routine's frame must own them after it suspends, when
// the caller's copies may be gone.
engine::Routine NetworkManager::SyncSendHandler(int64_t time, std::string serverURL,
                                                std::string type, std::string payload,
                                                std::function<void()> error, uint64_t requestId) {
    engine::Log::Info(engine::Str("Network Send====", type));
    // Must precede the next statement, which moves the payload into the request; the signature
    // covers the same text that is sent.
    std::string sign = GameUtils::GetNetSign(SignUserId(), payload, time);
    auto request = engine::WebRequest::Post(std::move(serverURL), std::move(payload));
    request->SetHeader("gamePackage", State().gamePackage);
    request->SetHeader("deviceudid", GameUtils::GetUDID());
    request->SetHeader("sign", std::move(sign));
    request->timeoutSeconds = kTimeoutSeconds;
    request->SetOwner(this);
    // The completion runs in the web service's pump, in the order replies finish, so the queue
    // keeps arrival order even when several routines wake in the same frame.
    request->OnComplete([type = std::move(type), error = std::move(error),
                         requestId](engine::WebRequest& r) { Finish(r, type, error, requestId); });
    // Sent only after the headers, time-out and completion are set, so a quick reply cannot miss
    // its handler.
    request->Send();
    co_await *request;
}

// The thread starts as soon as it is constructed, so its id and flag are prepared first. An
// exception leaving a thread function would end the process, hence the catch; a thread that failed
// this way still counts as returned.
int NetworkManager::StartThread(std::function<void(std::stop_token)> work) {
    TransportState& s = State();
    auto kept = std::make_unique<KeptThread>();
    kept->id = ++s.lastThreadId;
    kept->thread = std::jthread([work = std::move(work), done = kept->done](std::stop_token stop) {
        try {
            work(stop);
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Str("NetworkManager thread failed: ", e.what()));
        }
        done->store(true);
    });
    s.haveOpenThread.push_back(std::move(kept));
    return s.lastThreadId;
}

// Adds 1 for each flag still false: with three kept threads of which one has returned, the answer
// is 2. A thread asked to stop counts until it returns.
size_t NetworkManager::OpenThreadCount() {
    size_t n = 0;
    for (auto& t : State().haveOpenThread) n += !t->done->load();
    return n;
}

void NetworkManager::StopCurThread() {
    auto& threads = State().haveOpenThread;
    for (auto& t : threads) {
        // Skips threads already signalled, so a second call neither logs nor signals them again.
        if (t->done->load() || t->thread.get_stop_token().stop_requested()) continue;
        engine::Log::Info(engine::Str("关闭一个线程", t->id));
        t->thread.request_stop();
    }
    // Those that returned are joined at once; the others stay until they have.
    std::erase_if(threads, [](const std::unique_ptr<KeptThread>& t) { return t->done->load(); });
}

void NetworkManager::Reset() {
    TransportState& s = State();
    // Destroying the entries joins their threads, so this blocks until each worker has obeyed its
    // stop token.
    s.haveOpenThread.clear();
    s.messsageBuffer = std::make_unique<MessageBuffer>();
    s.errorHandlerAction = nullptr;
    s.gamePackage.clear();
}

// The reference is good only until Init or Reset replaces the buffer, so don't keep it.
MessageBuffer& NetworkManager::Buffer() {
    return *State().messsageBuffer;
}

}  // namespace ZKFramework
