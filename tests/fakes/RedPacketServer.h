#pragma once
// A fake of the red-packet server on 127.0.0.1 and a free port. It checks every request the way
// the real server does: POST, a known path (double slashes included), the headers gamePackage,
// deviceudid, sign and, once a token was issued, token, in this order; the signature recomputed
// from the raw body with the test key; the fields that open every body. It answers from a
// script per path (JSON replies, "TIPS" texts, malformed JSON, HTTP errors, slow replies) and
// records everything that went over the wire.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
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

    RedPacketServer(std::string signKey, std::string gamePackage);
    ~RedPacketServer();

    std::string BaseUrl() const { return http_->BaseUrl(); }
    // A loopback address that refuses connections.
    static std::string RefusedUrl();

    // Replies for an exact path ("/register", "//b/gold/convert"), used in order; once none is
    // left the path answers 200 with "{}".
    void Script(const std::string& path, Reply reply);
    // A registration granting `strategy`, with `loginRecord` (JSON object text) as the login
    // record; a "token" in the record is expected on every later non-login request.
    void ScriptRegister(const std::string& strategy, const std::string& loginRecord,
                        const std::string& failTips = {});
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
    std::string Check(const httplib::Request& req, const OrderedHeaders& headers) const;

    std::string signKey_, gamePackage_;
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> script_;
    std::vector<Request> requests_;
    std::string issuedToken_;
    std::string pendingToken_;  // issued once the registration reply carrying it is sent
    std::unique_ptr<FakeHttpServer> http_;
};

}  // namespace fakes
