#pragma once
// A fake of the maker's game server on 127.0.0.1 and a free port. It checks every request the
// way the real server does (POST, a known path, the headers gamePackage, deviceudid and sign in
// this order, the signature recomputed from the raw body with the test key, the body's fields)
// and answers from a script: JSON replies, "TIP:" texts, malformed JSON, HTTP errors, slow
// replies. Everything that went over the wire is recorded.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/FakeHttpServer.h"

namespace fakes {

class GameServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};  // held this long (released on teardown)
    };
    struct Request {
        std::string path, body;
        OrderedHeaders headers;  // as sent, in order
        std::string rejection;   // why the server refused it; empty when accepted
    };

    GameServer(std::string signKey, std::string gamePackage);
    ~GameServer();

    // The address the client posts to (paths are appended directly).
    std::string BaseUrl() const;
    // Breaks a share of the replies from now on (see FaultInjector).
    void InjectFaults(std::shared_ptr<FaultInjector> faults) {
        server_->InjectFaults(std::move(faults));
    }
    // The player id the signature covers (the client's stored red-packet id).
    void SetPlayerId(int64_t id);
    // Replies for a path, used in order; when none is left the path answers 200 with "{}".
    void Script(const std::string& path, Reply reply);
    // Answers a path from the request body once its scripted replies are used up (a server
    // that keeps the player's progress). Called on the server's thread.
    void Respond(const std::string& path, std::function<Reply(const std::string& body)> responder);
    std::vector<Request> Requests() const;
    size_t RequestCount() const;
    // Blocks until `count` requests have arrived or the time is up.
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;

    // A song-list reply as the server writes it (reservePassList holds JSON text).
    static std::string SongListReply(int levelId, int lifeState, int configMaxPassCount,
                                     const std::vector<std::string>& names);
    static std::string Md5Hex(const std::string& text);

private:
    std::string Check(const httplib::Request& req, const OrderedHeaders& headers) const;
    void Serve(const httplib::Request& req, const OrderedHeaders& headers, httplib::Response& res);

    std::string signKey_, gamePackage_;
    int64_t playerId_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::map<std::string, std::deque<Reply>> script_;
    std::map<std::string, std::function<Reply(const std::string&)>> responders_;
    std::vector<Request> requests_;
    std::unique_ptr<FakeHttpServer> server_;  // last: stopped before the state it serves
};

}  // namespace fakes
