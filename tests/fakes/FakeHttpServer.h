#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, served from its own thread for one test,
// behind a small TCP relay that notes every request's header lines in wire order (cpp-httplib
// itself keeps headers sorted by name). Handlers receive the request with its ordered headers.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace fakes {

class FaultInjector;

// Lower-case hexadecimal MD5 of `text`, computed apart from the game's own code.
std::string Md5Hex(std::string_view text);
// Header names compare without regard to case.
bool SameName(std::string_view a, std::string_view b);

using OrderedHeaders = std::vector<std::pair<std::string, std::string>>;

class FakeHttpServer {
public:
    using Handler =
        std::function<void(const httplib::Request&, const OrderedHeaders&, httplib::Response&)>;

    // Starts serving every GET and POST path with `handler`.
    explicit FakeHttpServer(Handler handler);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // "http://127.0.0.1:<relay port>" (no trailing slash).
    std::string BaseUrl() const;
    // Waits in a handler until Release() or `atMost` passes (slow replies).
    void Hold(std::chrono::milliseconds atMost);
    void Release();

    // A loopback port nobody listens on (a refused connection).
    static int RefusedPort();
    // From now on every reply passes `faults` on its way out (none: replies go out as made).
    void InjectFaults(std::shared_ptr<FaultInjector> faults);

private:
    class Relay;
    httplib::Server http_;
    std::thread thread_;
    std::unique_ptr<Relay> relay_;
    std::mutex holdMutex_;
    std::condition_variable released_;
    bool open_ = false;
    std::mutex faultsMutex_;
    std::shared_ptr<FaultInjector> faults_;
};

}  // namespace fakes
