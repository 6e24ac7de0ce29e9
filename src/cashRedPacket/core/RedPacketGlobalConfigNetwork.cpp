// The configuration's wiring to the network: starting the module with its server and manager,
// and resending a failed login request once.
#include <set>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/config/AppConfig.h"
#include "framework/util/GameUtils.h"

namespace vumo::cashRedPacket {
namespace {

// Reply type names of login requests with a resend waiting: one per kind.
std::set<std::string>& PendingResends() {
    static std::set<std::string> kinds;
    return kinds;
}

engine::Routine ResendRoutine(std::shared_ptr<CGBase> message, std::string kind) {
    co_await engine::WaitRealSeconds{1};
    PendingResends().erase(kind);
    message->resendPending = false;
    message->SendMessage(5000);
}
}  // namespace

void RedPacketGlobalConfig::InitConfig(RedPacketListener* listener) {
    if (isInit) return;
    isInit = true;
    redPacketListener = listener;
    // The signing key comes with the application settings, never with the code.
    if (auto* app = VumoGames::Config::AppConfig::Instance(); app && !app->vumoMd5Key.empty())
        VumoGames::Utils::GameUtils::SetSignKey(app->vumoMd5Key);

    const std::vector<std::string>& urls = redPacketConfig().redPacketServerUrl;
    if (urls.empty()) {
        engine::Log::Error("红包服务器地址为空, 红包模块未启动");
        return;
    }
    serverUrl = urls[engine::Random::Index(urls.size())];

    RedPacketNetworkManager::AddErrorHandler(&RedPacketGlobalConfig::OnNetworkError);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager) {
        engine::Log::Error("GlobalRedPacketManager must be created before InitConfig");
        return;
    }
    RedPacketNetworkManager::Init(manager);
    manager->LoadConfig(listener);
}

void RedPacketGlobalConfig::Reset() {
    isInit = false;
    redPacketListener = nullptr;
    serverUrl = std::string(PlaceholderUrl);
    PendingResends().clear();
    RedPacketNetworkManager::ClearErrorHandlers();
}

void RedPacketGlobalConfig::OnNetworkError(CGBase& failed) {
    ShowTips("网络连接失败!");
    if (!failed.isLoginMsg) return;
    std::string kind = failed.GetReceiveType();
    if (PendingResends().count(kind)) return;
    std::shared_ptr<CGBase> message = failed.weak_from_this().lock();
    if (!message) return;
    PendingResends().insert(kind);
    message->resendPending = true;
    // Also while the manager is inactive: the resend then fails again and is retried.
    if (!RedPacketNetworkManager::StartRoutine(ResendRoutine(message, kind), "RedPacketResend")) {
        PendingResends().erase(kind);
        message->resendPending = false;
    }
}

}  // namespace vumo::cashRedPacket
