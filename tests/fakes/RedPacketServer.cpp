#include "fakes/RedPacketServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

namespace fakes {
namespace {

const std::set<std::string>& KnownPaths() {
    static const std::set<std::string> paths = [] {
        std::set<std::string> p = {"/register",
                                   "/login/v2",
                                   "/new/login",
                                   "/init/simple/models",
                                   "/c/init/simple_models",
                                   "//d/init/simple_models",
                                   "//b/signature/pass",
                                   "/ad/counting",
                                   "/bind/wechat",
                                   "/c/bind/wechat",
                                   "/d/bind/wechat",
                                   "/bubble/red",
                                   "/c/bubble/red",
                                   "/cash/v2",
                                   "/cash/record/v2",
                                   "/cash/trigger/v2",
                                   "//b/gold/convert",
                                   "//log/out",
                                   "/look/ad/v2",
                                   "/money/record",
                                   "/c/target/reward",
                                   "//c/play/single_draw",
                                   "//d/turntable",
                                   "/wechat/cash",
                                   "/c/wechat/cash",
                                   "//d/wechat/cash"};
        for (const char* multi : {"gamepass", "cashdraw", "double/reward", "drawtrigger",
                                  "target/reward", "achieve", "signtrigger", "redrain"})
            for (const char* prefix : {"/new/", "/c/", "/d/"})
                p.insert(prefix + std::string(multi));
        return p;
    }();
    return paths;
}

const std::set<std::string>& LoginPaths() {
    static const std::set<std::string> paths = {"/register",
                                                "/login/v2",
                                                "/new/login",
                                                "/init/simple/models",
                                                "/c/init/simple_models",
                                                "//d/init/simple_models"};
    return paths;
}

std::string TokenOf(const std::string& registerReply) {
    auto reply = nlohmann::json::parse(registerReply, nullptr, false);
    if (!reply.is_object() || !reply.contains("userEntity")) return {};
    auto entity = reply["userEntity"];
    if (entity.is_string())
        entity = nlohmann::json::parse(entity.get<std::string>(), nullptr, false);
    if (!entity.is_object() || !entity.contains("token") || !entity["token"].is_string()) return {};
    return entity["token"].get<std::string>();
}

}  // namespace

std::string RedPacketServer::Request::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

bool RedPacketServer::Request::HasHeader(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return true;
    return false;
}

RedPacketServer::RedPacketServer(std::string signKey, std::string gamePackage)
    : signKey_(std::move(signKey)), gamePackage_(std::move(gamePackage)) {
    http_ = std::make_unique<FakeHttpServer>(
        [this](const httplib::Request& req, const OrderedHeaders& headers, httplib::Response& res) {
            Request seen{req.method, req.path, req.body, headers, {}};
            Reply reply;
            {
                std::lock_guard lock(mutex_);
                seen.rejection = Check(req, headers);
                requests_.push_back(seen);
                if (seen.rejection.empty()) {
                    reply = Answer(req);
                    if (req.path == "/register" && reply.status == 200) {
                        std::string token = TokenOf(reply.body);
                        if (!token.empty()) issuedToken_ = token;
                    }
                }
            }
            if (!seen.rejection.empty()) {
                res.status = 400;
                res.set_content("bad request", "text/plain");
                return;
            }
            if (reply.delay.count() > 0) http_->Hold(reply.delay);
            res.status = reply.status;
            if (!reply.body.empty()) res.set_content(reply.body, "application/json");
        });
}

RedPacketServer::~RedPacketServer() {
    http_.reset();
}

std::string RedPacketServer::RefusedUrl() {
    return "http://127.0.0.1:" + std::to_string(FakeHttpServer::RefusedPort());
}

RedPacketServer::Reply RedPacketServer::Answer(const httplib::Request& req) {
    const auto body = nlohmann::json::parse(req.body, nullptr, false);
    auto has = [&](const Fields& when) {
        for (const auto& [name, value] : when) {
            if (!body.is_object() || !body.contains(name) || !body[name].is_number_integer() ||
                body[name].get<int64_t>() != value)
                return false;
        }
        return true;
    };
    auto& byFields = fieldScript_[req.path];
    for (auto it = byFields.begin(); it != byFields.end(); ++it) {
        if (!has(it->when)) continue;
        Reply reply = std::move(it->reply);
        byFields.erase(it);
        return reply;
    }
    auto& queue = script_[req.path];
    if (!queue.empty()) {
        Reply reply = std::move(queue.front());
        queue.pop_front();
        return reply;
    }
    if (auto responder = responders_.find(req.path); responder != responders_.end())
        return responder->second(body, state_);
    return Reply{200, "{}", {}};
}

void RedPacketServer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    script_[path].push_back(std::move(reply));
}

void RedPacketServer::Script(const std::string& path, Fields when, Reply reply) {
    std::lock_guard lock(mutex_);
    fieldScript_[path].push_back({std::move(when), std::move(reply)});
}

void RedPacketServer::Respond(const std::string& path, Responder responder) {
    std::lock_guard lock(mutex_);
    responders_[path] = std::move(responder);
}

RedPacketServer::State RedPacketServer::GetState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void RedPacketServer::SetState(State state) {
    std::lock_guard lock(mutex_);
    state_ = std::move(state);
}

void RedPacketServer::ScriptRegister(const std::string& strategy, const std::string& loginRecord,
                                     const std::string& failTips) {
    ScriptRegister(strategy, loginRecord, failTips, RegisterExtras{});
}

void RedPacketServer::ScriptRegister(const std::string& strategy, const std::string& loginRecord,
                                     const std::string& failTips, const RegisterExtras& extras) {
    nlohmann::json modules = extras.subModuleList;
    if (extras.red388Mode) modules.push_back("red88");
    if (extras.red3100Mode) modules.push_back("red100");
    nlohmann::ordered_json reply = {{"indulgeState", false},           {"userType", strategy},
                                    {"userEntity", loginRecord},       {"subModuleList", modules},
                                    {"sub_user_type", strategy + "1"}, {"failTips", failTips}};
    if (!extras.cashPage.empty()) reply["cashPage"] = nlohmann::json::parse(extras.cashPage);
    if (!extras.unlockSingleDraw.empty())
        reply["unlockSingleDraw"] = nlohmann::json::parse(extras.unlockSingleDraw);
    Script("/register", Reply{200, reply.dump(), {}});
}

std::string RedPacketServer::TablesPath(const std::string& strategy) {
    if (strategy == "C") return "/c/init/simple_models";
    if (strategy == "D") return "//d/init/simple_models";
    return "/init/simple/models";
}

void RedPacketServer::ScriptTables(const std::string& strategy, const std::string& tablesJson) {
    Script(TablesPath(strategy), Reply{200, tablesJson, {}});
}

std::vector<RedPacketServer::Request> RedPacketServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RedPacketServer::Request> RedPacketServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<Request> out;
    for (const Request& r : requests_)
        if (r.path == path) out.push_back(r);
    return out;
}

size_t RedPacketServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

std::vector<std::string> RedPacketServer::Rejections() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const Request& r : requests_)
        if (!r.rejection.empty()) out.push_back(r.path + ": " + r.rejection);
    return out;
}

std::string RedPacketServer::Md5Hex(const std::string& text) {
    return fakes::Md5Hex(text);
}

std::string RedPacketServer::Check(const httplib::Request& req,
                                   const OrderedHeaders& headers) const {
    if (req.method != "POST") return "method " + req.method;
    if (!KnownPaths().count(req.path)) return "unknown path";
    bool login = LoginPaths().count(req.path) > 0;

    std::vector<std::string> ours;
    std::string package, udid, sign, token;
    for (const auto& [name, value] : headers) {
        if (SameName(name, "Content-Type")) return "unexpected content type";
        for (const char* wanted : {"gamePackage", "deviceudid", "sign", "token"})
            if (name == wanted) {
                ours.push_back(name);
                if (name == "gamePackage") package = value;
                if (name == "deviceudid") udid = value;
                if (name == "sign") sign = value;
                if (name == "token") token = value;
            }
    }
    std::vector<std::string> expected = {"gamePackage", "deviceudid", "sign"};
    bool wantToken = !token.empty() || (!issuedToken_.empty() && !login);
    if (wantToken) expected.push_back("token");
    if (ours != expected) return "headers missing or out of order";
    if (package != gamePackage_) return "wrong gamePackage";
    if (udid.empty()) return "empty deviceudid";
    if (wantToken && token != issuedToken_) return "wrong token";

    auto body = nlohmann::ordered_json::parse(req.body, nullptr, false);
    if (!body.is_object()) return "body is not a JSON object";
    static const std::vector<std::string> opening = {"userID", "isLoginMsg", "userType", "time"};
    size_t i = 0;
    for (auto it = body.begin(); it != body.end() && i < opening.size(); ++it, ++i)
        if (it.key() != opening[i]) return "body does not open with the base fields";
    if (i < opening.size()) return "body lacks base fields";
    for (const char* hidden : {"path", "isMultiPath", "errorAction"})
        if (body.contains(hidden)) return std::string("body carries ") + hidden;
    if (!body["userID"].is_number_integer() || !body["time"].is_number_integer())
        return "userID or time not an integer";
    if (body["isLoginMsg"].get<bool>() != login) return "isLoginMsg does not match the path";
    std::string signed_ = std::to_string(body["userID"].get<int64_t>()) + req.body +
                          std::to_string(body["time"].get<int64_t>()) + signKey_;
    if (sign != Md5Hex(signed_)) return "bad signature";
    return {};
}

}  // namespace fakes
