#pragma once
// A fake of the red-packet server on 127.0.0.1 and a free port. It checks every request the way
// the real server does: POST, a known path (double slashes included), the headers gamePackage,
// deviceudid, sign and, once a token was issued, token, in this order; the signature recomputed
// from the raw body with the test key; the fields that open every body. It answers from a
// script per path and body fields (JSON replies, "TIPS" texts, malformed JSON, HTTP errors,
// slow replies) or from a responder that keeps the state a flow needs, and records everything
// that went over the wire.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "fakes/FakeHttpServer.h"

namespace fakes {

class RedPacketServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };
    struct Request {
        std::string method, path, body;
        OrderedHeaders headers;
        std::string rejection;  // why the server refused it; empty when accepted
        std::string Header(const std::string& name) const;  // "" when absent
        bool HasHeader(const std::string& name) const;
    };

    // Integer body fields a scripted reply waits for, such as "type", "playType", "adType",
    // "signType" or "doubleType".
    using Fields = std::map<std::string, int64_t>;
    // What a flow keeps between requests: a balance, counts (draws left, claims made) and
    // claimed ids.
    struct State {
        double balance = 0;
        std::map<std::string, int> counts;
        std::set<std::string> claimed;
    };
    // Answers a request from its body (a JSON object) and the server's state. Runs under the
    // server's lock: it must not call the server.
    using Responder = std::function<Reply(const nlohmann::json& body, State& state)>;
    // The registration's extra fields.
    struct RegisterExtras {
        std::string cashPage;  // JSON array of withdrawal tiers; left out when empty
        std::vector<std::string> subModuleList;
        std::string unlockSingleDraw;  // JSON object; left out when empty
        bool red388Mode = false;       // adds "red88" to subModuleList
        bool red3100Mode = false;      // adds "red100" to subModuleList
    };

    RedPacketServer(std::string signKey, std::string gamePackage);
    ~RedPacketServer();

    std::string BaseUrl() const { return http_->BaseUrl(); }
    // A loopback address that refuses connections.
    static std::string RefusedUrl();

    // Replies for an exact path ("/register", "//b/gold/convert"), used in order. A request
    // takes the first unused reply scripted for body fields it has, else the next plain reply
    // of its path, else the path's responder's answer, else 200 with "{}".
    void Script(const std::string& path, Reply reply);
    void Script(const std::string& path, Fields when, Reply reply);
    void Respond(const std::string& path, Responder responder);
    State GetState() const;
    void SetState(State state);
    // A registration granting `strategy`, with `loginRecord` (JSON object text) as the login
    // record; a "token" in the record is expected on every later non-login request.
    void ScriptRegister(const std::string& strategy, const std::string& loginRecord,
                        const std::string& failTips = {});
    void ScriptRegister(const std::string& strategy, const std::string& loginRecord,
                        const std::string& failTips, const RegisterExtras& extras);
    // The server tables for the strategy's table path.
    void ScriptTables(const std::string& strategy, const std::string& tablesJson);
    static std::string TablesPath(const std::string& strategy);

    std::vector<Request> Requests() const;
    std::vector<Request> RequestsTo(const std::string& path) const;
    size_t RequestCount() const;
    // Every rejection so far (empty when all requests were well-formed).
    std::vector<std::string> Rejections() const;

    static std::string Md5Hex(const std::string& text);

private:
    struct FieldReply {
        Fields when;
        Reply reply;
    };
    std::string Check(const httplib::Request& req, const OrderedHeaders& headers) const;
    Reply Answer(const httplib::Request& req);  // under the lock

    std::string signKey_, gamePackage_;
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> script_;
    std::map<std::string, std::vector<FieldReply>> fieldScript_;
    std::map<std::string, Responder> responders_;
    State state_;
    std::vector<Request> requests_;
    std::string issuedToken_;
    std::string pendingToken_;  // issued once the registration reply carrying it is sent
    std::unique_ptr<FakeHttpServer> http_;
};

}  // namespace fakes
