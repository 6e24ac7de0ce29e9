/*
 * Runs MyWebRequest against a local HTTP server and checks what its callbacks deliver for text,
 * textures, audio, downloads, multipart posts, raw uploads and asset bundles. The fixture owns the
 * server and a manually clocked engine; a test starts its requests, then StepUntil advances frames
 * until the callbacks have filled the test's local variables. The form and put handlers record
 * what arrived in fixture members guarded by a mutex, which the tests read back after the reply.
 * One test calls BuildMultipartBody directly and needs neither server nor engine.
 */
#include "net/MyWebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"
#include "engine/web/TestServer.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebService.h"

namespace {

namespace fs = std::filesystem;

// A 1x1 PNG.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class MyWebRequestTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is destroyed after it and outlives the engine's requests.
    engine::test::TestServer server;
    engine::Engine engine{{.manualClock = true}};
    MyWebRequest* web = nullptr;

    // The server runs its handlers on its own threads, so the recorded fields below are written
    // and read under this lock.
    std::mutex mutex;
    std::string putMethod, putBody, putContentType;
    // Starts true so that the later check for false passes only if the handler has run and found
    // no such header.
    bool putHadContentType = true;
    std::multimap<std::string, httplib::MultipartFormData> files;

    void SetUp() override {
        // Web support is installed before the component is fetched and before any request is made.
        engine::InstallWeb(engine);
        server.http.Get("/text", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_param_value("n"), "text/plain");
        });
        server.http.Get("/missing",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.http.Get("/png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(reinterpret_cast<const char*>(kPng), sizeof kPng),
                            "image/png");
        });
        server.http.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Copies the sections, because the request object does not outlive the handler.
            files = req.files;
            res.set_content("got", "text/plain");
        });
        server.http.Put("/put", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            putMethod = req.method;
            putBody = req.body;
            putHadContentType = req.has_header("Content-Type");
            // Answers 201 rather than 200, so the upload test also shows that another 2xx status
            // counts as success.
            res.status = 201;
        });
        server.http.Put("/deny",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
        server.Start();
        web = MyWebRequest::instance();
        ASSERT_NE(web, nullptr);
    }

    // Steps one 1/60 s frame at a time until done() holds, sleeping a millisecond of real time
    // between frames so the sockets can make progress. The limit is measured on the real clock,
    // not the engine's. done() is tested before the deadline, so a condition that already holds
    // returns true without a step; on timeout the result is false.
    template <class F>
    bool StepUntil(F done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(MyWebRequestTest, ConcurrentGetsEachGetTheirOwnRequest) {
    std::string first, second;
    const engine::WebRequest* firstRequest = nullptr;
    const engine::WebRequest* secondRequest = nullptr;
    // The callback runs inside StepUntil, while the captured locals are still in scope.
    web->Get(server.Url("/text?n=1"), [&](engine::WebRequest& r) {
        first = r.text();
        firstRequest = &r;
    });
    web->Get(server.Url("/text?n=2"), [&](engine::WebRequest& r) {
        second = r.text();
        secondRequest = &r;
    });
    // Waits for text from both, so a request that failed with an empty body would time out here
    // instead of passing.
    ASSERT_TRUE(StepUntil([&] { return !first.empty() && !second.empty(); }));
    EXPECT_EQ(first, "hello 1");
    EXPECT_EQ(second, "hello 2");
    // Only the addresses are compared; the requests themselves are not used outside their
    // callbacks.
    EXPECT_NE(firstRequest, secondRequest);
}

TEST_F(MyWebRequestTest, TextureIsNullOnHttpErrorAndDecodedOnSuccess) {
    int calls = 0;
    // Starts as a real texture, so the null expected later can only have come from the callback.
    std::shared_ptr<engine::Texture> missing = engine::Texture::FromPixels(1, 1, {0});
    std::shared_ptr<engine::Texture> picture;
    web->GetTexture(server.Url("/missing"), [&](std::shared_ptr<engine::Texture> t) {
        missing = std::move(t);
        ++calls;
    });
    web->GetTexture(server.Url("/png"), [&](std::shared_ptr<engine::Texture> t) {
        picture = std::move(t);
        ++calls;
    });
    // Counting calls works for both outcomes, since a null texture also counts as an answer.
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_EQ(missing, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 1);
}

TEST_F(MyWebRequestTest, AudioClipFromAnUnreachableAddressNeverCallsBack) {
    bool called = false;
    bool finished = false;
    web->GetAudioClip(
        "http://127.0.0.1:" + std::to_string(engine::test::UnusedPort()) + "/clip.mp3",
        [&](std::shared_ptr<engine::AudioClip>) { called = true; }, AudioType::MPEG);
    // A later request on the same component shows the first one has had its time.
    web->Get(server.Url("/text"), [&](engine::WebRequest&) { finished = true; });
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    // The condition never holds, so this simply runs frames for another 300 ms to give a late
    // callback its chance; the false it returns is expected and ignored.
    StepUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(called);
}

TEST_F(MyWebRequestTest, DownloadFileWritesTheBodyOnlyOnSuccess) {
    fs::path dir = fs::temp_directory_path() / "songquiz_fw2_download";
    // The directory name is fixed, so leftovers of an earlier run are removed first; an old b.txt
    // would otherwise fail the check that none was written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    int done = 0;
    engine::WebResult okResult{}, missingResult{};
    web->DownloadFile(server.Url("/text?n=file"), (dir / "a.txt").string(),
                      [&](engine::WebRequest& r) {
                          okResult = r.result();
                          ++done;
                      });
    web->DownloadFile(server.Url("/missing"), (dir / "b.txt").string(), [&](engine::WebRequest& r) {
        missingResult = r.result();
        ++done;
    });
    // The files are examined only after both callbacks, which means a.txt must be complete by the
    // time its callback runs.
    ASSERT_TRUE(StepUntil([&] { return done == 2; }));
    EXPECT_EQ(okResult, engine::WebResult::Success);
    EXPECT_EQ(missingResult, engine::WebResult::ProtocolError);
    std::ifstream in(dir / "a.txt");
    std::string body((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(body, "hello file");
    EXPECT_FALSE(fs::exists(dir / "b.txt"));
    fs::remove_all(dir);
}

TEST_F(MyWebRequestTest, PostSendsMultipartSections) {
    std::string reply;
    web->Post(server.Url("/form"),
              {{.name = "field", .data = "value"},
               {.name = "up\"load",
                .data = std::string("a\0b", 3),
                .fileName = "x.bin",
                .contentType = "application/octet-stream"}},
              [&](engine::WebRequest& r) { reply = r.text(); });
    ASSERT_TRUE(StepUntil([&] { return !reply.empty(); }));
    EXPECT_EQ(reply, "got");
    std::lock_guard lock(mutex);
    ASSERT_EQ(files.count("field"), 1u);
    EXPECT_EQ(files.find("field")->second.content, "value");
    ASSERT_EQ(files.count("up%22load"), 1u);  // a quote cannot end the name early
    const auto& upload = files.find("up%22load")->second;
    EXPECT_EQ(upload.content, std::string("a\0b", 3));
    EXPECT_EQ(upload.filename, "x.bin");
    EXPECT_EQ(upload.content_type, "application/octet-stream");
}

TEST_F(MyWebRequestTest, UploadByPutSendsRawBytesAndReportsTheOutcome) {
    // Three states are needed here: no answer yet, false and true. The wait below tests whether
    // each optional holds a value, so a reported failure ends the wait just as a success does.
    std::optional<bool> ok, denied, unreachable;
    web->UploadByPut(server.Url("/put"), {'r', 'a', 'w', 0}, [&](bool v) { ok = v; });
    web->UploadByPut(server.Url("/deny"), {'x'}, [&](bool v) { denied = v; });
    web->UploadByPut("http://127.0.0.1:" + std::to_string(engine::test::UnusedPort()) + "/put",
                     {'x'}, [&](bool v) { unreachable = v; });
    ASSERT_TRUE(StepUntil([&] { return ok && denied && unreachable; }));
    EXPECT_TRUE(*ok);
    EXPECT_FALSE(*denied);
    EXPECT_FALSE(*unreachable);
    std::lock_guard lock(mutex);
    EXPECT_EQ(putMethod, "PUT");
    // The length of 4 includes the zero byte at the end, which must arrive as part of the body.
    EXPECT_EQ(putBody, std::string("raw\0", 4));
    EXPECT_FALSE(putHadContentType);
}

// The two header values are cleaned differently. In the name a quote becomes %22 and CR and LF
// become one space each, so a"b, CR, LF, X-Evil: 1 turns into a%22b, two spaces, X-Evil: 1. In the
// content type CR and LF are dropped, which joins text/plain directly to X-Evil: 2. Either way no
// additional header line starts.
TEST(MultipartBody, QuotesAndLineBreaksStayInsideTheirHeader) {
    std::string body = BuildMultipartBody(
        {{.name = "a\"b\r\nX-Evil: 1", .data = "d", .contentType = "text/plain\r\nX-Evil: 2"}},
        "BOUND");
    EXPECT_EQ(body,
              "--BOUND\r\nContent-Disposition: form-data; name=\"a%22b  X-Evil: 1\"\r\n"
              "Content-Type: text/plainX-Evil: 2\r\n\r\nd\r\n--BOUND--\r\n");
}

}  // namespace

TEST_F(MyWebRequestTest, AssetBundleIsReadFromItsBytesOrNullOnAnyFault) {
    std::string bundle =
        engine::AssetBundle::Pack({{"Lang/cn.json", R"({"items":[]})"}, {"Sounds/a.mp3", "ID3"}});
    std::string corrupt = bundle;
    // Flips one bit and leaves the length unchanged, so the fault has to be found in the content.
    corrupt[12] ^= 1;
    server.http.Get("/bundle", [bundle](const httplib::Request&, httplib::Response& res) {
        res.set_content(bundle, "application/octet-stream");
    });
    server.http.Get("/corrupt", [corrupt](const httplib::Request&, httplib::Response& res) {
        res.set_content(corrupt, "application/octet-stream");
    });
    int calls = 0;
    std::shared_ptr<engine::AssetBundle> good, missing, bad;
    // Builds a callback that stores its bundle in the given variable and counts the call. The
    // slots start out null, so it is the count that proves the null results were delivered.
    auto keep = [&](std::shared_ptr<engine::AssetBundle>& slot) {
        return [&](std::shared_ptr<engine::AssetBundle> b) {
            slot = std::move(b);
            ++calls;
        };
    };
    web->GetAssetBundle(server.Url("/bundle"), keep(good));
    web->GetAssetBundle(server.Url("/missing"), keep(missing));
    web->GetAssetBundle(server.Url("/corrupt"), keep(bad));
    ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
    ASSERT_NE(good, nullptr);
    // The entry was packed as Lang/cn.json and is looked up here without its extension.
    EXPECT_EQ(good->LoadText("Lang/cn"), R"({"items":[]})");
    EXPECT_EQ(good->GetAllAssetNames().size(), 2u);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(bad, nullptr);
}
