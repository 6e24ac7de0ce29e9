/*
 * Runs web requests as routines of a component and converts each result into what the caller asked
 * for: the raw request, a texture, a bundle, a clip or a success flag. Most calls follow one path:
 * Prepare ties the request to this component, RunRequest sends it and waits, and a small lambda
 * checks and decodes the reply. UploadByPut differs: a pool thread does the blocking transfer
 * while a routine watches a shared state for its end. Multipart posts get their body from
 * BuildMultipartBody.
 */
#include "net/MyWebRequest.h"

#include <atomic>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetBundle.h"
#include "engine/web/HttpClient.h"
#include "engine/web/WebRequest.h"

namespace {

bool Succeeded(const engine::WebRequest& r) {
    return r.result() == engine::WebResult::Success;
}

std::string RandomBoundary() {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // The generator is shared by all calls and has no lock, so calls must not overlap on different
    // threads.
    static std::mt19937 random{std::random_device{}()};
    // Both ends are included, matching the 36 characters of the table.
    std::uniform_int_distribution<int> pick(0, 35);
    std::string boundary = "----songquiz";
    for (int i = 0; i < 24; ++i) boundary += digits[pick(random)];
    return boundary;
}

// Quotes and line breaks would end the header parameter early.
std::string QuoteSafe(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"')
            out += "%22";
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

// Drops line breaks so that a content type can't start a header of its own: "text/plain\r\nX: 1"
// becomes "text/plainX: 1".
std::string LineSafe(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

std::string ClipName(const std::string& url) {
    size_t slash = url.find_last_of('/');
    // "a/b/song.mp3" gives "song.mp3". A query stays part of the name, and an address ending in a
    // slash gives an empty one.
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

// Shared by the upload worker and the waiting routine. Only done is atomic: ok is written before
// it and read after it has been seen true, which makes the plain bool visible across threads.
struct PutState {
    std::atomic<bool> done{false};
    bool ok = false;
};

engine::Routine WaitPut(std::shared_ptr<PutState> state, std::function<void(bool)> done) {
    // The frame keeps the state alive; the condition only looks at it.
    const PutState* watched = state.get();
    co_await engine::WaitUntil{[watched] { return watched->done.load(); }};
    if (done) done(state->ok);
}

}  // namespace

// Each section is a boundary line, its headers, a blank line and the data unchanged. With boundary
// B the sections open with --B and the body closes with --B--; an empty list gives just the
// closing line. The data is not searched for the boundary, so the caller must choose one that does
// not occur in it.
std::string BuildMultipartBody(const std::vector<MultipartFormSection>& sections,
                               const std::string& boundary) {
    std::string body;
    for (const auto& s : sections) {
        body += engine::Str("--", boundary, "\r\nContent-Disposition: form-data; name=\"",
                            QuoteSafe(s.name), "\"");
        if (!s.fileName.empty()) body += engine::Str("; filename=\"", QuoteSafe(s.fileName), "\"");
        body += "\r\n";
        if (!s.contentType.empty())
            body += engine::Str("Content-Type: ", LineSafe(s.contentType), "\r\n");
        // This blank line ends the headers; without it the data would be read as more headers.
        body += "\r\n";
        body += s.data;
        body += "\r\n";
    }
    body += engine::Str("--", boundary, "--\r\n");
    return body;
}

std::shared_ptr<engine::WebRequest> MyWebRequest::Prepare(
    std::shared_ptr<engine::WebRequest> request) {
    request->SetOwner(engine::Handle<const engine::Object>(this));
    return request;
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle while it is suspended. The callback runs after failures as well, so it
// has to check the result itself.
engine::Routine MyWebRequest::RunRequest(std::shared_ptr<engine::WebRequest> request,
                                         std::function<void(engine::WebRequest&)> done) {
    request->Send();
    co_await *request;
    if (done) done(*request);
}

void MyWebRequest::Get(std::string url, RequestCallback actionResult) {
    StartRoutine(
        RunRequest(Prepare(engine::WebRequest::Get(std::move(url))), std::move(actionResult)),
        "MyWebRequest.Get");
}

void MyWebRequest::DownloadFile(std::string url, std::string downloadFilePathAndName,
                                RequestCallback actionResult) {
    auto request = Prepare(engine::WebRequest::Get(std::move(url)));
    // The target must be set before the request is sent, which RunRequest does.
    request->DownloadToFile(std::move(downloadFilePathAndName));
    StartRoutine(RunRequest(std::move(request), std::move(actionResult)),
                 "MyWebRequest.DownloadFile");
}

void MyWebRequest::GetTexture(std::string url,
                              std::function<void(std::shared_ptr<engine::Texture>)> actionResult) {
    auto done = [cb = std::move(actionResult)](engine::WebRequest& r) {
        std::shared_ptr<engine::Texture> texture;
        // A failed download and undecodable bytes look the same to the caller: a null texture.
        if (Succeeded(r)) texture = engine::Texture::FromEncoded(r.bytes());
        if (cb) cb(std::move(texture));
    };
    StartRoutine(RunRequest(Prepare(engine::WebRequest::Get(std::move(url))), std::move(done)),
                 "MyWebRequest.GetTexture");
}

void MyWebRequest::GetAssetBundle(
    std::string url, std::function<void(std::shared_ptr<engine::AssetBundle>)> actionResult) {
    auto done = [cb = std::move(actionResult)](engine::WebRequest& r) {
        std::shared_ptr<engine::AssetBundle> bundle;
        if (Succeeded(r)) {
            std::string why;
            bundle = engine::AssetBundle::FromBytes(r.bytes(), &why);
            if (!bundle) engine::Log::Warning("Bundle refused: " + why);
        } else {
            engine::Log::Warning(engine::Str("Bundle download failed: ", r.error()));
        }
        // Runs in every case; null means that the download failed or the bundle was refused, and
        // the log tells which.
        if (cb) cb(std::move(bundle));
    };
    auto request = Prepare(engine::WebRequest::Get(std::move(url)));
    // Bundles get their own size limit, set before RunRequest sends the request.
    request->maxBytes = kMaxBundleBytes;
    StartRoutine(RunRequest(std::move(request), std::move(done)), "MyWebRequest.GetAssetBundle");
}

void MyWebRequest::GetAudioClip(
    std::string url, std::function<void(std::shared_ptr<engine::AudioClip>)> actionResult,
    AudioType /*audioType*/) {
    auto done = [cb = std::move(actionResult)](engine::WebRequest& r) {
        if (!Succeeded(r)) {
            engine::Log::Warning(engine::Str("Audio download failed: ", r.url(), " ", r.error()));
            // Unlike the texture and bundle calls, a failure here ends without calling back; a
            // clip that can't be decoded does the same below.
            return;
        }
        auto clip = engine::AudioClip::FromBytes(r.bytes(), ClipName(r.url()));
        if (clip && cb) cb(std::move(clip));
    };
    StartRoutine(RunRequest(Prepare(engine::WebRequest::Get(std::move(url))), std::move(done)),
                 "MyWebRequest.GetAudioClip");
}

void MyWebRequest::Post(std::string serverURL, std::vector<MultipartFormSection> lstformData,
                        RequestCallback actionResult) {
    // Kept in a variable because the body and the Content-Type header must name the same boundary,
    // or the server can't split the sections.
    std::string boundary = RandomBoundary();
    auto request = Prepare(
        engine::WebRequest::Post(std::move(serverURL), BuildMultipartBody(lstformData, boundary)));
    request->SetHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    StartRoutine(RunRequest(std::move(request), std::move(actionResult)), "MyWebRequest.Post");
}

void MyWebRequest::UploadByPut(std::string url, std::vector<uint8_t> contentBytes,
                               std::function<void(bool)> actionResult) {
    // Worker and routine each hold a reference, so the state lives until the later of the two is
    // finished.
    auto state = std::make_shared<PutState>();
    // Copied on the calling thread so that the worker never touches this component, which may be
    // gone before the upload ends.
    int timeout = uploadTimeoutSeconds;
    // The engine's request runs only GET and POST; the blocking client speaks PUT on a worker.
    engine::Engine::Get().Pool().Run(
        [state, timeout, url = std::move(url), body = std::move(contentBytes)] {
            // The body is passed as a view of the bytes the task owns, which stay in place until
            // the blocking call returns.
            engine::HttpResponse response = engine::HttpClient::Send(
                "PUT", url, {},
                std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), timeout);
            if (!response.Ok())
                engine::Log::Warning(engine::Format("Upload to {0} failed: {1} {2}", url,
                                                    response.status, response.error));
            // Must come before done is set: the routine reads ok as soon as it sees done.
            state->ok = response.Ok();
            state->done = true;
        });
    StartRoutine(WaitPut(state, std::move(actionResult)), "MyWebRequest.UploadByPut");
}
