#include "fakes/GameServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace fakes {

GameServer::GameServer(std::string signKey, std::string gamePackage)
    : signKey_(std::move(signKey)), gamePackage_(std::move(gamePackage)) {
    server_ = std::make_unique<FakeHttpServer>(
        [this](const httplib::Request& req, const OrderedHeaders& headers, httplib::Response& res) {
            Serve(req, headers, res);
        });
}

GameServer::~GameServer() {
    server_.reset();
}

void GameServer::Serve(const httplib::Request& req, const OrderedHeaders& headers,
                       httplib::Response& res) {
    Request seen{req.path, req.body, headers, Check(req, headers)};
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(seen);
        arrived_.notify_all();
        if (seen.rejection.empty()) {
            auto& queue = script_[req.path];
            if (!queue.empty()) {
                reply = std::move(queue.front());
                queue.pop_front();
            } else if (auto it = responders_.find(req.path); it != responders_.end()) {
                reply = it->second(req.body);
            } else {
                reply.body = "{}";
            }
        }
    }
    if (!seen.rejection.empty()) {
        res.status = 400;
        res.set_content("bad request", "text/plain");
        return;
    }
    if (reply.delay.count() > 0) server_->Hold(reply.delay);
    res.status = reply.status;
    if (!reply.body.empty()) res.set_content(reply.body, "application/json");
}

void GameServer::Respond(const std::string& path,
                         std::function<Reply(const std::string& body)> responder) {
    std::lock_guard lock(mutex_);
    responders_[path] = std::move(responder);
}

std::string GameServer::BaseUrl() const {
    return server_->BaseUrl();
}

void GameServer::SetPlayerId(int64_t id) {
    std::lock_guard lock(mutex_);
    playerId_ = id;
}

void GameServer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    script_[path].push_back(std::move(reply));
}

std::vector<GameServer::Request> GameServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t GameServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool GameServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::string GameServer::SongListReply(int levelId, int lifeState, int configMaxPassCount,
                                      const std::vector<std::string>& names) {
    nlohmann::json list = nlohmann::json::array();
    list.push_back({{"passID", levelId},
                    {"fileName", "clip_" + std::to_string(levelId)},  // no extension
                    {"names", names},
                    {"type", 1}});
    nlohmann::json reply = {{"levelId", levelId},
                            {"reservePassList", list.dump()},
                            {"lifeState", lifeState},
                            {"configMaxPassCount", configMaxPassCount}};
    return reply.dump();
}

std::string GameServer::Md5Hex(const std::string& text) {
    return fakes::Md5Hex(text);
}

std::string GameServer::Check(const httplib::Request& req, const OrderedHeaders& headers) const {
    static const std::map<std::string, std::vector<std::string>> kFields = {
        {"/song/get/song", {"userID", "cacheCount"}},
        {"/next/pass", {"userID"}},
        {"/rank", {"userID", "rankType"}},
        {"/rank/game/pass", {"passedID"}},
        {"/turntable/trigger/v2", {}},
    };
    if (req.method != "POST") return "method " + req.method;
    auto fields = kFields.find(req.path);
    if (fields == kFields.end()) return "unknown path " + req.path;

    auto find = [&headers](std::string_view name) -> int {
        for (size_t i = 0; i < headers.size(); ++i)
            if (SameName(headers[i].first, name)) return int(i);
        return -1;
    };
    int package = find("gamePackage"), udid = find("deviceudid"), sign = find("sign");
    if (package < 0 || udid < 0 || sign < 0) return "missing header";
    if (!(package < udid && udid < sign)) return "headers out of order";
    if (headers[size_t(package)].second != gamePackage_) return "wrong gamePackage";
    if (headers[size_t(udid)].second.empty()) return "empty deviceudid";
    if (find("Content-Type") >= 0) return "unexpected Content-Type";

    auto body = nlohmann::json::parse(req.body, nullptr, false);
    if (!body.is_object()) return "body is no JSON object";
    if (!body.contains("time") || !body["time"].is_number_integer()) return "no time";
    if (!body.contains("userType") || !(body["userType"].is_string() || body["userType"].is_null()))
        return "no userType";
    for (const auto& field : fields->second)
        if (!body.contains(field) || !body[field].is_number_integer()) return "no " + field;

    int64_t userId;
    {
        std::lock_guard lock(mutex_);
        userId = playerId_;
    }
    std::string expected = Md5Hex(std::to_string(userId) + req.body +
                                  std::to_string(body["time"].get<int64_t>()) + signKey_);
    if (headers[size_t(sign)].second != expected) return "bad signature";
    return {};
}

}  // namespace fakes
