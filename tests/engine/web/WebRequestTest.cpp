/*
 * Runs web requests from a manually stepped engine against a local server and checks results,
 * callbacks, downloads, cancelling and size caps. The server's handlers run on its own threads,
 * while completion is seen on the test thread as frames are stepped. A test creates a request,
 * configures it, calls Send and then steps until it is done. Handlers that must stall wait on the
 * server's gate, which a test or the teardown opens.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/TestServer.h"
#include "engine/web/WebService.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What the echo handler saw of the latest request. The header values in order are appended, so the
// struct has to be reset between requests.
struct Received {
    std::string method, body;
    std::vector<std::string> order;
    bool contentType = false, expect = false;
};

class WebRequestTest : public ::testing::Test {
protected:
    // Declared first so it stops last: the engine closes its idle connections before the
    // server waits for them.
    test::TestServer server;
    Engine engine{{.manualClock = true}};
    // Guards received, which a server thread writes and the test thread reads.
    std::mutex receivedMutex;
    Received received;
    // True just while StepUntil is inside engine.Step, so a callback can tell whether it runs as
    // part of a frame.
    bool stepping = false;

    // Registers the routes before Start, so the server accepts its first connection with the full
    // table in place.
    void SetUp() override {
        InstallWeb(engine);
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(receivedMutex);
            received.method = req.method;
            received.body = req.body;
            auto [from, to] = req.headers.equal_range("X-Order");
            for (auto it = from; it != to; ++it) received.order.push_back(it->second);
            received.contentType = req.has_header("Content-Type");
            received.expect = req.has_header("Expect");
            res.set_header("X-Reply", "yes");
            res.set_content("ok:" + req.method, "text/plain");
        };
        server.http.Get("/echo", record);
        server.http.Post("/echo", record);
        server.http.Get("/empty",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        server.http.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // Stalls until the gate opens or its three-second limit passes, which outlasts the
        // one-second time-out used below.
        server.http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.gate.Wait();
            res.set_content("late", "text/plain");
        });
        // 2000 bytes with a known length; the second half waits for the gate.
        server.http.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2000, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The library calls the provider again with the new
                                         // offset until 2000 bytes are out: offset 0 sends 1000
                                         // 'a' at once, offset 1000 waits and then sends 1000 'b'.
                                         if (offset > 0) server.gate.Wait();
                                         std::string half(1000, offset == 0 ? 'a' : 'b');
                                         sink.write(half.data(), half.size());
                                         return true;
                                     });
        });
        server.http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.http.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
            // Sends no length up front, so the client learns the size only as data arrives. Ten
            // parts of 500 go out at offsets 0 to 4500, and the call at 5000 ends the body.
            res.set_chunked_content_provider("text/plain",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= 5000) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::string part(500, 'x');
                                                 sink.write(part.data(), part.size());
                                                 return true;
                                             });
        });
        server.Start();
    }

    // Steps frames until `done` or about three seconds of wall time.
    template <class F>
    bool StepUntil(F done) {
        // Measured in real time, since the engine's clock moves by a fixed amount per step however
        // long the network takes.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            stepping = true;
            engine.Step(1.f / 60);
            stepping = false;
            // Gives the network threads real time to work; without it many frames would pass
            // before a reply could arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // False means the request was still running at the deadline. Callers assert on it, because the
    // results are not final until then.
    bool Await(WebRequest& r) {
        return StepUntil([&] { return r.IsDone(); });
    }
};

TEST_F(WebRequestTest, SendsRawBodyAndOrderedHeadersAndCompletesOnMainThreadDuringStep) {
    // Big enough for curl to add "Expect: 100-continue" if it were left to itself.
    std::string binary(1536 * 1024, '\0');
    // Since 7 is odd, each run of 256 bytes holds every byte value once, zero included, so a body
    // cut at a null or altered as text would not match.
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = char(i * 7);
    for (bool post : {false, true}) {
        SCOPED_TRACE(post ? "POST" : "GET");
        // Clears the header order that the previous round appended.
        received = {};
        auto r = post ? WebRequest::Post(server.Url("/echo"), binary)
                      : WebRequest::Get(server.Url("/echo"));
        // Neither sorted nor reversed, so only sending in the order of the calls passes.
        for (const char* v : {"3", "1", "2"}) r->SetHeader("X-Order", v);
        std::thread::id callbackThread;
        bool calledInStep = false;
        int calls = 0;
        r->OnComplete([&](WebRequest&) {
            callbackThread = std::this_thread::get_id();
            calledInStep = stepping;
            ++calls;
        });
        r->Send();
        // Send itself must not complete the request; the callback waits for a frame.
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(Await(*r));
        EXPECT_EQ(r->result(), WebResult::Success) << r->error();
        EXPECT_EQ(r->responseCode(), 200);
        EXPECT_EQ(r->text(), post ? "ok:POST" : "ok:GET");
        EXPECT_EQ(r->GetResponseHeader("x-reply"), "yes");
        EXPECT_EQ(calls, 1);
        // The test thread is the one that steps the engine, so it counts as the main thread.
        EXPECT_EQ(callbackThread, std::this_thread::get_id());
        EXPECT_TRUE(calledInStep);

        std::lock_guard lock(receivedMutex);
        EXPECT_EQ(received.method, post ? "POST" : "GET");
        // Compared inside EXPECT_TRUE so that a mismatch does not print the 1.5 MiB body.
        EXPECT_TRUE(received.body == (post ? binary : std::string()));
        EXPECT_EQ(received.order, (std::vector<std::string>{"3", "1", "2"}));
        EXPECT_FALSE(received.contentType);
        EXPECT_FALSE(received.expect);
    }
}

// Separates three outcomes: a 200 is a success even with an empty body, a 500 is a protocol error
// that keeps its code and text, and no response at all is a connection error with code 0.
TEST_F(WebRequestTest, OutcomesMapToResults) {
    struct Case {
        const char* name;
        std::string url;
        int timeout;
        WebResult result;
        long code;
        const char* text;
    } cases[] = {
        {"empty body", server.Url("/empty"), 0, WebResult::Success, 200, ""},
        {"server error", server.Url("/fail"), 0, WebResult::ProtocolError, 500, "boom"},
        {"time-out", server.Url("/slow"), 1, WebResult::ConnectionError, 0, ""},
        {"refused", "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/", 0,
         WebResult::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = WebRequest::Get(c.url);
        r->timeoutSeconds = c.timeout;
        bool called = false;
        r->OnComplete([&](WebRequest&) { called = true; });
        r->Send();
        ASSERT_TRUE(Await(*r));
        EXPECT_TRUE(called);
        EXPECT_EQ(r->result(), c.result);
        EXPECT_EQ(r->responseCode(), c.code);
        EXPECT_EQ(r->text(), c.text);
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(r->error().empty(), c.result == WebResult::Success) << r->error();
    }
}

TEST_F(WebRequestTest, DownloadReplacesTheTargetOnlyOnSuccess) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("web-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Lists the file names in whatever order the file system gives, so longer lists need sorting
    // before they are compared.
    auto entries = [&] {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        return names;
    };
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // A failed download leaves an existing target alone and no temporary behind.
    std::ofstream(dir / "song.bin") << "old";
    auto failed = WebRequest::Get(server.Url("/fail"));
    failed->DownloadToFile(dir / "song.bin");
    failed->Send();
    ASSERT_TRUE(Await(*failed));
    EXPECT_EQ(failed->result(), WebResult::ProtocolError);
    EXPECT_EQ(read(dir / "song.bin"), "old");
    // The error body "boom" must not be left in a second file.
    EXPECT_EQ(entries(), std::vector<std::string>{"song.bin"});

    auto r = WebRequest::Get(server.Url("/file"));
    r->DownloadToFile(dir / "new.bin");
    r->Send();
    // The first half has arrived and the server is now waiting at the gate, which holds the
    // download in the middle for the checks below.
    ASSERT_TRUE(StepUntil([&] { return r->downloadedBytes() >= 1000; }));
    EXPECT_FALSE(r->IsDone());
    // 1000 of the announced 2000 bytes.
    EXPECT_FLOAT_EQ(r->progress(), 0.5f);
    // The target name appears only once the whole body has arrived.
    EXPECT_FALSE(fs::exists(dir / "new.bin"));
    EXPECT_EQ(entries().size(), 2u);  // the old target and the temporary
    // Lets the second half go; the gate stays open for the rest of the test.
    server.gate.Open();
    ASSERT_TRUE(Await(*r));
    EXPECT_EQ(r->result(), WebResult::Success) << r->error();
    EXPECT_EQ(r->progress(), 1.f);
    EXPECT_EQ(read(dir / "new.bin"), std::string(1000, 'a') + std::string(1000, 'b'));
    // The body went to the file and is not kept in memory too.
    EXPECT_TRUE(r->text().empty());
    auto names = entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"new.bin", "song.bin"}));
    fs::remove_all(dir);
}

// Covers both ways to cancel: destroying the owner object and calling Abort. Either way the
// request ends as Aborted, leaves the service's active list and skips its callback.
TEST_F(WebRequestTest, CancelledRequestsNeverCallBack) {
    for (bool byOwner : {true, false}) {
        SCOPED_TRACE(byOwner ? "owner destroyed" : "aborted");
        GameObject* owner = GameObject::Create("Owner");
        auto r = WebRequest::Get(server.Url("/slow"));
        r->SetOwner(owner);
        bool called = false;
        r->OnComplete([&](WebRequest&) { called = true; });
        r->Send();
        // A few frames put the request in flight; the closed gate keeps it from finishing.
        engine.Run(3, 1.f / 60);
        if (byOwner)
            Destroy(owner);
        else
            r->Abort();
        engine.Run(2, 1.f / 60);  // destruction lands at the end of the frame
        EXPECT_TRUE(r->IsDone());
        EXPECT_EQ(r->result(), WebResult::Aborted);
        EXPECT_EQ(engine.GetService<WebService>()->ActiveCount(), 0);
        // Further frames give a late callback the chance to show itself.
        engine.Run(10, 1.f / 60);
        EXPECT_FALSE(called);
        // In the other round the owner is already gone.
        if (!byOwner) Destroy(owner);
    }
}

TEST_F(WebRequestTest, MaxBytesCapsTheResponse) {
    struct Case {
        const char* path;
        // The cap is inclusive: a 5000-byte body passes with a cap of 5000.
        int64_t cap;
        WebResult result;
    } cases[] = {
        {"/big", 1000, WebResult::DataProcessingError},         // announced length
        {"/bigchunked", 1000, WebResult::DataProcessingError},  // discovered while streaming
        {"/bigchunked", 5000, WebResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.path, " cap ", c.cap));
        auto r = WebRequest::Get(server.Url(c.path));
        r->maxBytes = c.cap;
        r->Send();
        ASSERT_TRUE(Await(*r));
        EXPECT_EQ(r->result(), c.result) << r->error();
        // Holds for failed requests too, so no more than the cap is exposed as text.
        EXPECT_LE(int64_t(r->text().size()), c.cap);
    }
}

// No web service is installed here, so Send has to finish the request by itself: the result and
// the callback are checked without a single step.
TEST(WebRequestNoServiceTest, SendFailsWithConnectionErrorAndLogs) {
    Engine engine({.manualClock = true});
    int errors = 0;
    int listener = Log::AddListener([&](const std::string&, const std::string&, LogLevel level) {
        // The comparison adds 1 for an error and 0 for other levels.
        errors += level == LogLevel::Error;
    });
    auto r = WebRequest::Get("http://127.0.0.1:1/");
    bool called = false;
    r->OnComplete([&](WebRequest&) { called = true; });
    r->Send();
    // The listener refers to a local variable, so it must be gone before the test returns.
    Log::RemoveListener(listener);
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_TRUE(called);
    EXPECT_EQ(errors, 1);
}

}  // namespace
