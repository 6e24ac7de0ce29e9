#include "fakes/FakeHttpServer.h"

#include "fakes/FaultInjector.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <set>

namespace fakes {

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
namespace {

int ListenLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd, 16);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool IsContentLength(std::string_view name) {
    static constexpr std::string_view kName = "content-length";
    return name.size() == kName.size() &&
           std::equal(name.begin(), name.end(), kName.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

// Accepts clients, connects each to the server and copies bytes both ways; every request head
// that passes is noted, before it is forwarded, under the relay's own port towards the server
// (which the server sees as the request's remote port).
class FakeHttpServer::Relay {
public:
    explicit Relay(int upstreamPort) : upstream_(upstreamPort) {
        listen_ = ListenLoopback(port_);
        accept_ = std::thread([this] { AcceptLoop(); });
    }
    ~Relay() {
        stop_ = true;
        accept_.join();
        ::close(listen_);
        std::vector<std::thread> pipes;
        {
            std::lock_guard lock(mutex_);
            pipes.swap(pipes_);
        }
        for (std::thread& t : pipes) t.join();
    }
    int Port() const { return port_; }
    // The reply on the connection from `remotePort` never reaches its client: the connection
    // closes instead.
    void Drop(int remotePort) {
        std::lock_guard lock(mutex_);
        drops_.insert(remotePort);
    }

    OrderedHeaders Take(int remotePort) {
        std::unique_lock lock(mutex_);
        auto ready = [&] { return !heads_[remotePort].empty(); };
        if (!changed_.wait_for(lock, std::chrono::seconds(2), ready)) return {};
        OrderedHeaders head = std::move(heads_[remotePort].front());
        heads_[remotePort].pop_front();
        return head;
    }

private:
    struct Stream {
        std::string pending;
        size_t bodyLeft = 0;
    };

    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            pipes_.emplace_back([this, client] { Pipe(client); });
        }
    }

    void Pipe(int client) {
        int up = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(uint16_t(upstream_));
        if (::connect(up, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            socklen_t len = sizeof addr;
            ::getsockname(up, reinterpret_cast<sockaddr*>(&addr), &len);
            int localPort = ntohs(addr.sin_port);
            Stream stream;
            char buffer[16384];
            while (!stop_) {
                pollfd p[2] = {{client, POLLIN, 0}, {up, POLLIN, 0}};
                if (::poll(p, 2, 20) <= 0) continue;
                if (p[0].revents) {
                    ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    Note(stream, std::string_view(buffer, size_t(n)), localPort);
                    if (!WriteAll(up, buffer, size_t(n))) break;
                }
                if (p[1].revents) {
                    if (Dropping(localPort)) break;
                    ssize_t n = ::recv(up, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    if (!WriteAll(client, buffer, size_t(n))) break;
                }
            }
        }
        ::close(up);
        ::close(client);
    }

    bool Dropping(int localPort) {
        std::lock_guard lock(mutex_);
        return drops_.erase(localPort) > 0;
    }

    void Note(Stream& stream, std::string_view data, int localPort) {
        while (!data.empty()) {
            if (stream.bodyLeft > 0) {
                size_t n = std::min(stream.bodyLeft, data.size());
                stream.bodyLeft -= n;
                data.remove_prefix(n);
                continue;
            }
            stream.pending.append(data);
            data = {};
            size_t end = stream.pending.find("\r\n\r\n");
            if (end == std::string::npos) return;
            OrderedHeaders head;
            size_t length = 0;
            size_t line = stream.pending.find("\r\n") + 2;  // past the request line
            while (line < end) {
                size_t next = stream.pending.find("\r\n", line);
                std::string text = stream.pending.substr(line, next - line);
                size_t colon = text.find(':');
                std::string name = text.substr(0, colon);
                std::string value = colon == std::string::npos ? "" : text.substr(colon + 1);
                value.erase(0, std::min(value.size(), value.find_first_not_of(' ')));
                if (IsContentLength(name)) length = std::stoul(value);
                head.emplace_back(std::move(name), std::move(value));
                line = next + 2;
            }
            std::string rest = stream.pending.substr(end + 4);
            stream.pending.clear();
            stream.bodyLeft = length;
            {
                std::lock_guard lock(mutex_);
                heads_[localPort].push_back(std::move(head));
                changed_.notify_all();
            }
            // Body bytes first, then perhaps the next request on the same connection.
            Note(stream, rest, localPort);
            return;
        }
    }

    int upstream_;
    int listen_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread accept_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> pipes_;
    std::map<int, std::deque<OrderedHeaders>> heads_;
    std::set<int> drops_;
};

FakeHttpServer::FakeHttpServer(Handler handler) {
    auto serve = [this, handler = std::move(handler)](const httplib::Request& req,
                                                      httplib::Response& res) {
        OrderedHeaders headers = relay_ ? relay_->Take(req.remote_port) : OrderedHeaders{};
        handler(req, headers, res);
        std::shared_ptr<FaultInjector> faults;
        {
            std::lock_guard lock(faultsMutex_);
            faults = faults_;
        }
        if (!faults) return;
        FaultInjector::Reply reply;
        reply.status = res.status;
        reply.body = res.body;
        if (res.has_header("Content-Type"))
            reply.contentType = res.get_header_value("Content-Type");
        size_t outcome = faults->Break(req.path, reply);
        if (reply.drop && relay_) relay_->Drop(req.remote_port);
        if (reply.delay.count() > 0) Hold(reply.delay);
        res.status = reply.status;
        res.body.clear();
        res.headers.erase("Content-Type");
        if (!reply.body.empty()) res.set_content(std::move(reply.body), reply.contentType);
        faults->Done(outcome);
    };
    http_.Post(R"(/.*)", serve);
    http_.Get(R"(/.*)", serve);
    http_.set_keep_alive_timeout(1);
    int port = http_.bind_to_any_port("127.0.0.1");
    relay_ = std::make_unique<Relay>(port);
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() is only heard once the accept loop runs.
    while (!http_.is_running()) std::this_thread::yield();
}

FakeHttpServer::~FakeHttpServer() {
    Release();
    http_.stop();
    if (thread_.joinable()) thread_.join();
    relay_.reset();
}

std::string FakeHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(relay_->Port());
}

void FakeHttpServer::Hold(std::chrono::milliseconds atMost) {
    std::unique_lock lock(holdMutex_);
    released_.wait_for(lock, atMost, [this] { return open_; });
}

void FakeHttpServer::Release() {
    std::lock_guard lock(holdMutex_);
    open_ = true;
    released_.notify_all();
}

void FakeHttpServer::InjectFaults(std::shared_ptr<FaultInjector> faults) {
    std::lock_guard lock(faultsMutex_);
    faults_ = std::move(faults);
}

int FakeHttpServer::RefusedPort() {
    int port = 0;
    int fd = ListenLoopback(port);
    ::close(fd);
    return port;
}

}  // namespace fakes
