/*
 * Sends game-server requests and brings their replies back to the callers. Send files a Pending
 * under a new id and passes that id to NetworkManager; UpdateNet takes one buffered reply per
 * call, finds its Pending by id, fills the record and runs the request's own callback before
 * GCHandler's. Addresses and pending requests are function statics, so sending works without a
 * component instance. Awake sets up the network layer and its error handler, and OnDestroy removes
 * that handler. The shared state has no lock.
 */
#include "net/GameNetWorkManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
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

// A request on the wire: the record its reply fills and its own reply callback.
struct Pending {
    std::shared_ptr<GCData> reply;
    std::function<void(GCData&)> onReply;
};

struct PendingRequests {
    std::unordered_map<uint64_t, Pending> byId;
    uint64_t lastId = 0;
};

PendingRequests& Requests() {
    static PendingRequests requests;
    return requests;
}

std::optional<Pending> TakePending(uint64_t id) {
    auto& byId = Requests().byId;
    auto it = byId.find(id);
    if (it == byId.end()) return std::nullopt;
    // Moved out and erased before use, so a request is answered at most once and its callback can
    // send new requests without touching this entry.
    Pending pending = std::move(it->second);
    byId.erase(it);
    return pending;
}

}  // namespace

void GameNetWorkManager::SetUrl(std::span<const std::string> balancedUrl) {
    if (balancedUrl.empty()) return;
    UrlList& list = Urls();
    list.urls.assign(balancedUrl.begin(), balancedUrl.end());
    // Starts at a random address; ChangeServerURL steps on from there.
    list.index = engine::Random::Index(balancedUrl.size());
    BaseUrl() = list.urls[list.index];
}

void GameNetWorkManager::SetUrl(std::string url) {
    // A list of one, so ChangeServerURL then comes back to the same address.
    Urls() = UrlList{{url}, 0};
    BaseUrl() = std::move(url);
}

void GameNetWorkManager::ChangeServerURL() {
    UrlList& list = Urls();
    if (list.urls.empty()) {
        engine::Log::Warning("ChangeServerURL: no server address list is set");
        return;
    }
    // Wraps around: with three addresses, index 2 is followed by 0.
    list.index = (list.index + 1) % list.urls.size();
    BaseUrl() = list.urls[list.index];
}

const std::string& GameNetWorkManager::Url() {
    return BaseUrl();
}

void GameNetWorkManager::SendMessage(const CGData& data, std::function<void()> error) {
    Send(data, std::move(error));
}

uint64_t GameNetWorkManager::Send(const CGData& data, std::function<void()> error) {
    std::string type = data.ReplyTypeName();
    // Holds one entry per request, so the same type can appear several times.
    if (GameNetWorkManager* self = Instance()) self->message.push_back(type);
    PendingRequests& requests = Requests();
    const uint64_t id = ++requests.lastId;
    // Filed before sending, so a failure or reply finds the entry whenever it comes. The callback
    // stays null until SetReplyCallback.
    requests.byId[id] = Pending{data.CreateReply(), nullptr};
    // A failed request waits no more; its own action runs before the global handler.
    auto failed = [id, error = std::move(error)] {
        Requests().byId.erase(id);
        if (error) error();
    };
    ZKFramework::NetworkManager::SendMessage(data, BaseUrl() + data.Path(), std::move(type),
                                             data.ToJson(), std::move(failed), id);
    return id;
}

void GameNetWorkManager::SetReplyCallback(uint64_t id, std::function<void(GCData&)> callback) {
    auto& byId = Requests().byId;
    // For an id already answered or failed, the callback is dropped without being called.
    if (auto it = byId.find(id); it != byId.end()) it->second.onReply = std::move(callback);
}

void GameNetWorkManager::Awake() {
    // A second manager destroys itself and returns before touching the instance or the error
    // handler.
    if (created_ && Instance() && Instance() != this) {
        engine::Log::Warning("tow manager is exists delete the second");
        engine::Destroy(&gameObject());
        return;
    }
    instance_.Publish(this);
    created_ = true;
    // Climbs to the topmost parent, so the whole hierarchy is kept across scene loads.
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
    RegisterGameNetReplies();
    ZKFramework::NetworkManager::Init();
    // Captures a handle rather than this, so a call after the component is gone does nothing.
    ZKFramework::NetworkManager::SetErrorHandler([self = engine::Handle<GameNetWorkManager>(this)] {
        if (GameNetWorkManager* manager = self.Get()) manager->ErrorCallBack();
    });
    initialized_ = true;
}

void GameNetWorkManager::OnDestroy() {
    // Only the published instance tears down; a destroyed duplicate must leave the first one's
    // registration alone.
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
    // Taken before any check, so an empty, rejected or malformed reply also ends its request's
    // wait.
    std::optional<Pending> pending = TakePending(reply->RequestId());
    if (reply->Payload().empty()) {
        engine::Log::Warning(engine::Str("Error Null", type));
        return;
    }
    try {
        // A payload containing RESPONSE_TIP is dropped without a log line or a callback.
        if (reply->Payload().find(RESPONSE_TIP) != std::string::npos) return;
        std::shared_ptr<GCData> record = pending ? pending->reply : nullptr;
        // Checked here first so a malformed reply never reaches the log through the reader.
        bool isObject = nlohmann::json::parse(reply->Payload(), nullptr, false).is_object();
        // A missing Pending leaves record null and returns here, which is why pending can be
        // dereferenced below.
        if (!record || !isObject || !record->ReadJson(reply->Payload())) {
            engine::Log::Warning(engine::Str("Error Null", type));
            return;
        }
        const bool own = pending->onReply != nullptr;
        // With no one to receive the reply, its type also stays in message.
        if (!own && !GCHandler::HasHandler(*record)) return;
        // Removed before the callbacks run, so they see the request as answered. Just one entry
        // goes, as others of the type may still be waiting.
        if (auto it = std::find(message.begin(), message.end(), type); it != message.end())
            message.erase(it);
        if (own) pending->onReply(*record);
        GCHandler::Handler(*record);
    } catch (const std::exception& e) {
        // Also catches what the callbacks throw; a throw from the request's own callback skips the
        // standing handlers.
        engine::Log::Warning(engine::Str("Error Null", type, " ", e.what()));
    } catch (...) {
        engine::Log::Warning(engine::Str("Error Null", type));
    }
}

}  // namespace GameNet
