#pragma once
// An HTTP request run by the WebService (one pump per frame); its completion is delivered on the
// main thread. Create with Get/Post, configure, then Send():
//
//   auto request = WebRequest::Get(url);
//   request->SetOwner(this);  // dropped without a callback when this component goes away
//   request->OnComplete([](WebRequest& r) { if (r.result() == WebResult::Success) Use(r.text());
//   }); request->Send();          // inside a routine: `co_await *request;`
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/web/HttpHeaders.h"

namespace engine {

class WebService;

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,      // no reply: refused, unresolved, timed out, TLS failure
    ProtocolError,        // a reply with HTTP status >= 400
    DataProcessingError,  // the reply could not be taken: size cap, file write
    Aborted,              // Abort(), owner destroyed, or the service shut down
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Token {};

public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body goes out as given; set a Content-Type header if the server needs one.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    WebRequest(Token, std::string method, std::string url, std::string body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Read when Send() runs.
    int timeoutSeconds = 0;  // whole request, 0 = none
    int64_t maxBytes = 0;    // response body cap, 0 = none; going past it fails the request
    bool followRedirects = false;

    // Sent in call order; the same name may repeat.
    void SetHeader(std::string name, std::string value);
    // The body goes to a temporary file next to `path`, renamed over it only when the request
    // succeeds with a 2xx status; text() stays empty.
    void DownloadToFile(std::string path);
    // Once the owner is destroyed the request is cancelled and its callback never runs.
    void SetOwner(Handle<const Object> owner);
    // Runs once, on the main thread during the service's PreUpdate (not after Abort()).
    void OnComplete(std::function<void(WebRequest&)> callback);

    void Send();
    // Stops at once: IsDone() turns true with Aborted and the callback does not run.
    void Abort();

    bool IsDone() const { return result_ != WebResult::InProgress; }
    WebResult result() const { return result_; }
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    const std::string& text() const { return responseBody_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(responseBody_.data()), responseBody_.size()};
    }
    const HttpHeaders& responseHeaders() const { return responseHeaders_; }
    // Case-blind; empty when absent.
    std::string_view GetResponseHeader(std::string_view name) const;
    int64_t downloadedBytes() const { return downloaded_; }
    // 0..1 once the size is known (0 before), 1 when done.
    float progress() const;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

private:
    friend class WebService;
    struct Transfer;  // the libcurl side, kept out of this header

    bool OwnerGone() const { return hasOwner_ && owner_.expired(); }
    bool Prepare();  // builds the transfer; false (and done) on failure
    void* EasyHandle() const;
    void Finish(int curlCode);
    void Complete(WebResult result, std::string error);
    void Cancel(std::string why);
    void Deliver();
    void DropTransfer();

    std::string method_, url_, requestBody_;
    HttpHeaders requestHeaders_;
    std::string downloadPath_;
    std::weak_ptr<const char> owner_;
    bool hasOwner_ = false;
    std::function<void(WebRequest&)> callback_;
    bool sent_ = false;
    WebService* service_ = nullptr;  // while in flight

    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string responseBody_;
    HttpHeaders responseHeaders_;
    std::string statusLine_;
    int64_t downloaded_ = 0;
    int64_t expected_ = -1;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
