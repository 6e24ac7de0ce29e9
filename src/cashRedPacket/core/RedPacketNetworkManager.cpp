#include "cashRedPacket/core/RedPacketNetworkManager.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/DeviceInfo.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketMainThreadDispatcher.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/web/WebRequest.h"
#include "framework/config/AppConfig.h"
#include "framework/util/GameUtils.h"

namespace vumo::cashRedPacket {
namespace {
constexpr int64_t kMaxReplyBytes = 1 << 20;
}  // namespace

using VumoGames::Utils::GameUtils;

struct SendRoutineAccess {
    static void Fail(CGBase& failed) { RedPacketNetworkManager::Fail(failed); }
};

namespace {

// Counts the send as in flight for as long as the routine's frame lives, so a stopped routine
// does not leave the request marked as sending.
struct InFlight {
    std::shared_ptr<CGBase> message;
    explicit InFlight(std::shared_ptr<CGBase> m) : message(std::move(m)) { ++message->inFlight; }
    ~InFlight() { --message->inFlight; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};

std::string SessionToken() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->gcNewLogin) return {};
    return manager->gcNewLogin->token;
}

engine::Routine SendRoutine(std::shared_ptr<CGBase> message, std::string url, std::string type,
                            std::string body, int timeout) {
    InFlight guard(message);
    engine::Log::Info(engine::Str("Network Send====", type));
    auto request = engine::WebRequest::Post(std::move(url), body);
    request->SetHeader("gamePackage", RedPacketGlobalConfig::ApplicationName());
    request->SetHeader("deviceudid", GameUtils::GetUDID());
    request->SetHeader("sign", GameUtils::GetNetSign(CGBase::UserId(), body, message->time));
    if (std::string token = SessionToken(); !token.empty()) request->SetHeader("token", token);
    request->timeoutSeconds = timeout / 1000;
    // Replies are small records; anything far bigger is a broken server or a hostile one.
    request->maxBytes = kMaxReplyBytes;
    request->Send();
    co_await *request;

    if (request->result() != engine::WebResult::Success) {
        engine::Log::Error(engine::Str("红包请求失败 ", type, ": ", request->error(), " (HTTP ",
                                       int64_t(request->responseCode()), ")"));
        SendRoutineAccess::Fail(*message);
        co_return;
    }
    // An empty reply answers nothing; a login waiting for it would wait for good, so it hears
    // of it as a failure and is asked again.
    if (request->text().empty() && message->isLoginMsg) {
        engine::Log::Error(engine::Str("红包请求失败 ", type, ": empty reply"));
        SendRoutineAccess::Fail(*message);
        co_return;
    }
    RedPacketNetworkManager::messsageBuffer().DecodeMsg(request->text(), std::move(type), message);
}

}  // namespace

RedPacketNetworkManager& RedPacketNetworkManager::Instance() {
    static RedPacketNetworkManager instance;
    return instance;
}

void RedPacketNetworkManager::Init(engine::Component* behaviour) {
    RedPacketNetworkManager& self = Instance();
    self.behaviour_ = engine::Handle<engine::Component>(behaviour);
    self.buffer_.Clear();
    // The module's main-thread queue exists from here on.
    if (RedPacketMainThreadDispatcher* dispatcher = RedPacketMainThreadDispatcher::Instance())
        engine::Log::Info(
            engine::Str("RedPacketMainThreadDispatcher: ", dispatcher->gameObject().name()));
}

void RedPacketNetworkManager::SendMessage(std::shared_ptr<CGBase> cgBase, std::string serverURL,
                                          std::string type, std::string jsonContent, int timeout) {
    engine::Component* behaviour = behaviour_.Get();
    if (behaviour && behaviour->isActiveAndEnabled() &&
        behaviour->StartRoutine(
            SendRoutine(cgBase, std::move(serverURL), type, std::move(jsonContent), timeout),
            "RedPacketSend"))
        return;
    // Not sent is a network failure like any other: the error handlers and the request's own
    // action run, and a login is resent. On a later frame, so that an action set right after
    // SendMessage still runs.
    engine::Log::Error(engine::Str("红包网络不可用, 未发送 ", type));
    RedPacketMainThreadDispatcher::Enqueue(
        [message = std::move(cgBase)] { SendRoutineAccess::Fail(*message); });
}

bool RedPacketNetworkManager::StartRoutine(engine::Routine routine, std::string name) {
    engine::Component* host = Instance().behaviour_.Get();
    if (!host || !host->isActiveAndEnabled()) host = RedPacketMainThreadDispatcher::Instance();
    if (host && host->StartRoutine(std::move(routine), name)) return true;
    engine::Log::Error(engine::Str("红包模块无法启动 ", name));
    return false;
}

bool RedPacketNetworkManager::HasBufferedMessage() {
    return Instance().buffer_.Count() > 0;
}

std::optional<RedPacketMessage> RedPacketNetworkManager::GetBufferedMessage() {
    return Instance().buffer_.Dequeue();
}

void RedPacketNetworkManager::AddErrorHandler(ErrorHandler handler) {
    Instance().errorHandlerAction_.push_back(std::move(handler));
}

void RedPacketNetworkManager::ClearErrorHandlers() {
    Instance().errorHandlerAction_.clear();
}

void RedPacketNetworkManager::Fail(CGBase& failed) {
    // A copy: a handler may add another handler.
    std::vector<ErrorHandler> handlers = Instance().errorHandlerAction_;
    for (const ErrorHandler& handler : handlers) handler(failed);
    failed.InvokeErrorAction();
}

std::string RedPacketNetworkManager::GetUDID() {
    return GameUtils::GetUDID();
}

int64_t RedPacketNetworkManager::CurrentTimeMillis() {
    return GameUtils::CurrentTimeMillis();
}

// Sending a request, and what a login request carries about this device and application.

CGBase& CGBase::SendMessage(int timeout) {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && !manager->isLoginSuccess && !isLoginMsg) manager->SendLoginMsg();

    userID = UserId();
    userType = UserStrategy();
    time = VumoGames::Utils::GameUtils::CurrentTimeMillis();

    std::shared_ptr<CGBase> self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error(
            engine::Str("红包请求必须由 std::shared_ptr 持有,未发送: ", TypeFullName()));
        return *this;
    }
    std::string url = RedPacketGlobalConfig::serverUrl + "/" + GetPath();
    RedPacketNetworkManager::Instance().SendMessage(std::move(self), std::move(url),
                                                    GetReceiveType(), ToJson(), timeout);
    return *this;
}

using VumoGames::Config::AppConfig;

CGLoginBase::CGLoginBase() {
    isLoginMsg = true;
    DeviceInfo& device = DeviceInfo::Instance();
    deviceidfa = device.DeviceIdfa;
    appversion = engine::Application::version();
    deviceudid = RedPacketNetworkManager::GetUDID();
    gamePackage = RedPacketGlobalConfig::ApplicationName();
    if (AppConfig* app = AppConfig::Instance()) {
        realGamePackage = app->applicationID;
        channelId = app->GetChannelID();
    }
    IMEI = device.IMEI();
    userType = UserStrategy();
}

CGRegister::CGRegister() {
    path = "register";
    supportUserType = RedPacketGlobalConfig::SDKSupportUserType;
}

CGInitModel::CGInitModel() {
    isLoginMsg = true;
    isMultiPath = true;
    language = AppConfig::lang() == "cn" ? 0 : 1;
    gamePackage = RedPacketGlobalConfig::ApplicationName();
    if (GCRegister::Instance) sub_user_type = GCRegister::Instance->sub_user_type;
}

}  // namespace vumo::cashRedPacket
