#include "net/GameNetWorkManager.h"

#include <algorithm>
#include <exception>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "framework/GameUtils.h"
#include "net/GCHandler.h"
#include "net/NetworkManager.h"

namespace GameNet {

namespace {

std::string& BaseUrl() {
    static std::string url;
    return url;
}

// The address list SetUrl was given and the index of the address in use.
struct UrlList {
    std::vector<std::string> urls;
    size_t index = 0;
};

UrlList& Urls() {
    static UrlList list;
    return list;
}

}  // namespace

void GameNetWorkManager::SetUrl(std::span<const std::string> balancedUrl) {
    if (balancedUrl.empty()) return;
    UrlList& list = Urls();
    list.urls.assign(balancedUrl.begin(), balancedUrl.end());
    list.index = engine::Random::Index(balancedUrl.size());
    BaseUrl() = list.urls[list.index];
}

void GameNetWorkManager::SetUrl(std::string url) {
    Urls() = UrlList{{url}, 0};
    BaseUrl() = std::move(url);
}

void GameNetWorkManager::ChangeServerURL() {
    UrlList& list = Urls();
    if (list.urls.empty()) {
        engine::Log::Warning("ChangeServerURL: no server address list is set");
        return;
    }
    list.index = (list.index + 1) % list.urls.size();
    BaseUrl() = list.urls[list.index];
}

const std::string& GameNetWorkManager::Url() {
    return BaseUrl();
}

void GameNetWorkManager::SendMessage(const CGData& data, std::function<void()> error) {
    std::string type = data.ReplyTypeName();
    if (GameNetWorkManager* self = Instance()) self->message.push_back(type);
    ZKFramework::NetworkManager::SendMessage(data, BaseUrl() + data.Path(), std::move(type),
                                             data.ToJson(), std::move(error));
}

void GameNetWorkManager::Awake() {
    if (created_ && Instance() && Instance() != this) {
        engine::Log::Warning("tow manager is exists delete the second");
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = engine::Handle<GameNetWorkManager>(this);
    created_ = true;
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
    RegisterGameNetReplies();
    ZKFramework::NetworkManager::Init();
    ZKFramework::NetworkManager::SetErrorHandler([self = engine::Handle<GameNetWorkManager>(this)] {
        if (GameNetWorkManager* manager = self.Get()) manager->ErrorCallBack();
    });
    initialized_ = true;
}

void GameNetWorkManager::OnDestroy() {
    if (Instance() == this) {
        instance_.Reset();
        created_ = false;
        ZKFramework::NetworkManager::SetErrorHandler(nullptr);
    }
}

void GameNetWorkManager::UpdateNet() {
    auto reply = ZKFramework::NetworkManager::GetBufferedMessage();
    if (!reply) return;
    const std::string& type = reply->Type();
    if (reply->Payload().empty()) {
        engine::Log::Warning(engine::Str("Error Null", type));
        return;
    }
    try {
        if (reply->Payload().find(RESPONSE_TIP) != std::string::npos) return;
        const auto* info = VumoGames::Utils::GameUtils::GetClassByName(type);
        std::shared_ptr<GCData> record = info ? info->CreateAs<GCData>() : nullptr;
        // Checked here first so a malformed reply never reaches the log through the reader.
        bool isObject = nlohmann::json::parse(reply->Payload(), nullptr, false).is_object();
        if (!record || !isObject || !record->ReadJson(reply->Payload())) {
            engine::Log::Warning(engine::Str("Error Null", type));
            return;
        }
        if (!GCHandler::HasHandler(type)) return;
        if (auto it = std::find(message.begin(), message.end(), type); it != message.end())
            message.erase(it);
        GCHandler::Handler(type, *record);
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Str("Error Null", type, " ", e.what()));
    } catch (...) {
        engine::Log::Warning(engine::Str("Error Null", type));
    }
}

}  // namespace GameNet
