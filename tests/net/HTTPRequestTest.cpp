/*
 * Tests single HTTP requests over real loopback sockets, from the encoding of form data to the
 * callback that receives the response. A request runs on a pool thread and calls back there, so
 * the tests carry the result over through a promise and wait for it. An HTTP error status still
 * counts as a response, while a transport failure gives status -1 and may also reach the global
 * error handler through the main-thread dispatcher. Certificate refusal and proxy use have their
 * own cases.
 */
#include "net/HTTPRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>

#include "fakes/GameServer.h"
#include "fakes/ReportHost.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "net/NetTestSupport.h"
#include "net/NetworkManager.h"

using ZKFramework::HTTPRequest;
using ZKFramework::HTTPResponse;

namespace {

// Letters and digits are encoded too, in lower-case hex: "a b" becomes %61%20%62, and the one
// character 中 becomes its three UTF-8 bytes. The requests are never started, so nothing contacts
// the address.
TEST(HTTPRequestFormTest, PostDataPercentEncodesEveryByteOfTheValue) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> pairs;
        std::string expected;
    } cases[] = {
        {{{"k", "a b"}}, "k=%61%20%62"},
        {{{"k", "\n"}}, "k=%0a"},
        {{{"a", "1"}, {"b", "中"}}, "a=%31&b=%e4%b8%ad"},
        {{{"k", ""}}, "k="},
    };
    for (const auto& c : cases) {
        auto request = HTTPRequest::Create("http://127.0.0.1:1/", "post", 1000, nullptr);
        for (const auto& [k, v] : c.pairs) request->AddPostData(k, v);
        EXPECT_EQ(request->PostData(), c.expected);
        EXPECT_EQ(request->Method(), "POST");
    }
    auto request = HTTPRequest::Create("http://127.0.0.1:1/", "POST", 1000, nullptr);
    request->SetPostData("x=1");
    // A second call appends with "&" instead of replacing the first.
    request->SetPostData("y=2");
    EXPECT_EQ(request->PostData(), "x=1&y=2");
}

class HTTPRequestTest : public nettest::EngineTest {
protected:
    // Runs the request on the pool and waits for its callback (which runs on the pool thread).
    HTTPResponse RunOnPool(const std::string& url, std::thread::id& thread) {
        // Shared with the callback, so the promise stays alive until set_value has returned on the
        // pool thread, even if this method has already finished.
        auto done = std::make_shared<std::promise<HTTPResponse>>();
        auto result = done->get_future();
        auto request =
            HTTPRequest::Create(url, "POST", 5000, [done, &thread](const HTTPResponse& r) {
                // Written before set_value, which makes it visible to the caller once get()
                // returns.
                thread = std::this_thread::get_id();
                done->set_value(r);
            });
        // The explicit length keeps the leading zero byte: 2 control bytes and 7 letters make 9,
        // which the /ok route echoes as "got:9".
        request->SetPostBytes(std::string("\0\x01payload", 9));
        request->SetReportsGlobalError(reportsGlobal);
        request->Start();
        EXPECT_EQ(result.wait_for(std::chrono::seconds(8)), std::future_status::ready);
        return result.get();
    }

    fakes::ReportHost host;
    // Read by RunOnPool, so a test sets it before the call.
    bool reportsGlobal = true;
};

TEST_F(HTTPRequestTest, RepliesAndFailuresReachTheCallbackOnAPoolThread) {
    host.Serve("/ok", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got:" + std::to_string(req.body.size()), "text/plain");
    });
    host.Serve("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("down", "text/plain");
    });
    // A 503 keeps its status but delivers no body and raises no global error. A refused connection
    // gives -1, and reaches the global handler only if the request reports global errors.
    struct Case {
        std::string url;
        bool reportsGlobal;
        int status;
        std::string bytes;
        int globalErrors;
    } cases[] = {
        {host.BaseUrl() + "/ok", true, 200, "got:9", 0},
        {host.BaseUrl() + "/fail", true, 503, "", 0},
        {"http://127.0.0.1:" + std::to_string(fakes::FakeHttpServer::RefusedPort()) + "/x", true,
         -1, "", 1},
        {"http://127.0.0.1:" + std::to_string(fakes::FakeHttpServer::RefusedPort()) + "/x", false,
         -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        int globalErrors = 0;
        ZKFramework::NetworkManager::SetErrorHandler([&] { ++globalErrors; });
        // Obtained on the test thread before the request starts, because the global handler is run
        // through it.
        MainThreadDispatcher::Instance();
        reportsGlobal = c.reportsGlobal;
        std::thread::id thread;
        HTTPResponse response = RunOnPool(c.url, thread);
        EXPECT_NE(thread, std::this_thread::get_id());
        EXPECT_EQ(response.StatusCode(), c.status);
        EXPECT_EQ(response.GetResponseText(), c.bytes);
        EXPECT_EQ(response.Error().empty(), c.status != -1);
        engine.Run(2, 1.f / 60);  // the global handler comes back through the dispatcher
        EXPECT_EQ(globalErrors, c.globalErrors);
    }
}

TEST_F(HTTPRequestTest, AnUntrustedCertificateIsRefused) {
    fakes::UntrustedTlsHost tls;
    std::thread::id thread;
    HTTPResponse response = RunOnPool(tls.Url("/MusicError"), thread);
    EXPECT_EQ(response.StatusCode(), HTTPRequest::ERR_EXCEPTION);
    // A connection without a completed handshake shows that the host was reached and then turned
    // down, not merely unreachable.
    EXPECT_GE(tls.Connections(), 1);
    EXPECT_EQ(tls.Handshakes(), 0);
}

}  // namespace

// A one-shot HTTP proxy on loopback: notes the request head it is sent and answers it itself.
class OneShotProxy {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // thread starts last, when the socket is listening and all members it uses exist.
    OneShotProxy() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string head;
            char buffer[512];
            // The head may arrive in pieces, so reading goes on to the blank line that ends it.
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, size_t(n));
            }
            {
                // Stored before the reply is sent, so a test that has the response can already
                // read the whole head.
                std::lock_guard lock(mutex_);
                head_ = head;
            }
            static constexpr std::string_view kReply =
                "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\nvia proxy";
            ::send(client, kReply.data(), kReply.size(), MSG_NOSIGNAL);
            ::close(client);
        });
    }
    // Shutting the listener down wakes an accept that no client ever answered; without that the
    // join could wait forever.
    ~OneShotProxy() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int Port() const { return port_; }
    std::string Head() {
        std::lock_guard lock(mutex_);
        return head_;
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string head_;
};

TEST_F(HTTPRequestTest, SetProxySendsThroughTheProxy) {
    // The callback may fire before get_future is called; the promise keeps the value until then.
    auto run = [](std::shared_ptr<HTTPRequest> request, std::promise<HTTPResponse>& done) {
        request->Start();
        auto result = done.get_future();
        EXPECT_EQ(result.wait_for(std::chrono::seconds(8)), std::future_status::ready);
        return result.get();
    };
    {
        OneShotProxy proxy;
        std::promise<HTTPResponse> done;
        // Names under .invalid never resolve, so a reply can only come by way of the proxy.
        auto request = HTTPRequest::Create("http://songquiz-proxy.invalid/report", "GET", 5000,
                                           [&done](const HTTPResponse& r) { done.set_value(r); });
        request->SetProxy("127.0.0.1", proxy.Port());
        HTTPResponse response = run(request, done);
        EXPECT_EQ(response.StatusCode(), 200);
        EXPECT_EQ(response.GetResponseText(), "via proxy");
        std::string head = proxy.Head();
        // A proxy is sent the full URL in the request line, where a server would get just the
        // path.
        EXPECT_TRUE(head.starts_with("GET http://songquiz-proxy.invalid/report HTTP/1.1\r\n"))
            << head;
        EXPECT_NE(head.find("Host: songquiz-proxy.invalid\r\n"), std::string::npos) << head;
    }

    // A proxy that is not a plain host and port is refused before anything is sent.
    for (auto [ip, p] : {std::pair<std::string, int>{"127.0.0.1", 0},
                         {"socks5://127.0.0.1", 8080},
                         {"user@127.0.0.1", 8080}}) {
        std::promise<HTTPResponse> refused;
        // The address itself is reachable, so the failure must come from the proxy setting: a zero
        // port, a scheme or a user part.
        auto bad = HTTPRequest::Create(host.BaseUrl() + "/x", "GET", 5000,
                                       [&refused](const HTTPResponse& r) { refused.set_value(r); });
        bad->SetReportsGlobalError(false);
        bad->SetProxy(ip, p);
        HTTPResponse r = run(bad, refused);
        EXPECT_EQ(r.StatusCode(), HTTPRequest::ERR_EXCEPTION) << ip;
        EXPECT_NE(r.Error().find("proxy"), std::string::npos) << ip;
    }
}
