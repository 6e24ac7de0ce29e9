#include "net/HTTPRequest.h"

#include <future>

#include "fakes/GameServer.h"
#include "fakes/ReportHost.h"
#include "framework/MainThreadDispatcher.h"
#include "net/NetTestSupport.h"
#include "net/NetworkManager.h"

using ZKFramework::HTTPRequest;
using ZKFramework::HTTPResponse;

namespace {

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
    request->SetPostData("y=2");
    EXPECT_EQ(request->PostData(), "x=1&y=2");
}

class HTTPRequestTest : public nettest::EngineTest {
protected:
    // Runs the request on the pool and waits for its callback (which runs on the pool thread).
    HTTPResponse RunOnPool(const std::string& url, std::thread::id& thread) {
        auto done = std::make_shared<std::promise<HTTPResponse>>();
        auto result = done->get_future();
        auto request =
            HTTPRequest::Create(url, "POST", 5000, [done, &thread](const HTTPResponse& r) {
                thread = std::this_thread::get_id();
                done->set_value(r);
            });
        request->SetPostBytes(std::string("\0\x01payload", 9));
        request->SetReportsGlobalError(reportsGlobal);
        request->Start();
        EXPECT_EQ(result.wait_for(std::chrono::seconds(8)), std::future_status::ready);
        return result.get();
    }

    fakes::ReportHost host;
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
    EXPECT_GE(tls.Connections(), 1);
    EXPECT_EQ(tls.Handshakes(), 0);
}

}  // namespace
