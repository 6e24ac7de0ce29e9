#pragma once
// Fakes of the maker's report hosts on 127.0.0.1: the error host's "/MusicError" takes framed
// posts (a 2-byte zero mark, the frame's total length as 4 bytes big-endian, the payload) and
// checks the frame; "/report/event" and "/report/login" take plain text. Posts are recorded.
// UntrustedTlsHost is an HTTPS listener whose certificate no client trusts.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakeHttpServer.h"

namespace fakes {

class ReportHost {
public:
    struct Post {
        std::string path;
        std::string body;       // as received
        std::string payload;    // the frame's payload (error posts)
        std::string rejection;  // why the frame was refused; empty when accepted
    };

    using Route = std::function<void(const httplib::Request&, httplib::Response&)>;

    ReportHost();
    ~ReportHost();
    // "http://127.0.0.1:<port>" without a trailing "/".
    std::string BaseUrl() const { return server_->BaseUrl(); }
    std::vector<Post> Posts() const;
    bool WaitForPosts(size_t count, std::chrono::milliseconds timeout) const;
    // An extra route of one test (pictures and the like); set before requests arrive.
    void Serve(const std::string& path, Route route) { routes_[path] = std::move(route); }

private:
    void Record(const httplib::Request& req, httplib::Response& res);

    std::map<std::string, Route> routes_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<Post> posts_;
    std::unique_ptr<FakeHttpServer> server_;  // last: stopped before the state it serves
};

class UntrustedTlsHost {
public:
    UntrustedTlsHost();  // a fresh self-signed certificate for "localhost"
    ~UntrustedTlsHost();
    std::string Url(const std::string& path) const;
    // Connections that finished the TLS handshake (a client that verifies never does).
    int Handshakes() const { return handshakes_; }
    int Connections() const { return connections_; }

private:
    void Loop();
    int listen_ = -1, port_ = 0;
    void* context_ = nullptr;  // SSL_CTX*
    std::atomic<bool> stop_{false};
    std::atomic<int> handshakes_{0}, connections_{0};
    std::thread thread_;
};

}  // namespace fakes
