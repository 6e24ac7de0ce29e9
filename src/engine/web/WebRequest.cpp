/*
 * Carries one HTTP request from set-up to its callback. Send has Prepare build a Transfer, which
 * owns the curl handle, header list and temporary file, and passes the request to the WebService.
 * During the transfer curl's callbacks write into the Transfer and the request; Finish then turns
 * curl's code into a result and settles the file, and Deliver runs the callback at most once.
 * Abort and Cancel end the request without calling it.
 */
#include "engine/web/WebRequest.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/web/Curl.h"
#include "engine/web/WebService.h"

namespace engine {

// Everything that lives only as long as the transfer. curl holds raw pointers to this object, so
// it stays on the heap at one address while its unique_ptr moves.
struct WebRequest::Transfer {
    WebRequest* request;
    curl::Easy easy;
    curl::Slist headers;
    int fd = -1;
    std::string tempPath;
    bool sawBody = false;
    bool overCap = false;
    std::string writeError;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        size_t n = size * count;
        // Returning fewer bytes than offered makes curl stop with a write error; overCap and
        // writeError record why for Finish.
        return static_cast<Transfer*>(user)->Receive(data, n) ? n : 0;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        size_t n = size * count;
        WebRequest& r = *static_cast<Transfer*>(user)->request;
        curl::ParseHeaderLine({data, n}, r.responseHeaders_, &r.statusLine_);
        return n;
    }

    bool Receive(const char* data, size_t n) {
        WebRequest& r = *request;
        // The announced length is read at the first chunk, when the headers are in. curl reports
        // -1 for an unknown length, and `expected_` keeps that.
        if (!sawBody) {
            sawBody = true;
            curl_off_t length = -1;
            curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            r.expected_ = length >= 0 ? int64_t(length) : -1;
            if (fd < 0 && length > 0)
                r.responseBody_.reserve(
                    size_t(r.maxBytes > 0 ? std::min<int64_t>(length, r.maxBytes) : length));
        }
        // The chunk that would cross the cap is refused whole: with a cap of 1000 and 900
        // received, 200 more gives 1100 and fails, while 100 more is accepted.
        if (r.maxBytes > 0 && r.downloaded_ + int64_t(n) > r.maxBytes) {
            overCap = true;
            return false;
        }
        r.downloaded_ += int64_t(n);
        if (fd < 0) {
            r.responseBody_.append(data, n);
            return true;
        }
        // write may take only part of the data, so the loop goes on from where it stopped; an
        // interrupted call is repeated.
        while (n > 0) {
            ssize_t written = ::write(fd, data, n);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                writeError = Str("Cannot write ", tempPath, ": ", std::strerror(errno));
                return false;
            }
            data += written;
            n -= size_t(written);
        }
        return true;
    }

    // Closes the temporary file; renames it over the target when `keep`, removes it otherwise.
    // Returns an error text when keeping failed.
    std::string CloseFile(bool keep, const std::string& target) {
        if (fd < 0) return {};
        std::string failure;
        if (::close(fd) != 0 && keep)
            failure = Str("Cannot write ", tempPath, ": ", std::strerror(errno));
        // Makes a second call a no-op, so the destructor does not touch a file that Finish has
        // already settled.
        fd = -1;
        if (keep && failure.empty()) {
            std::error_code ec;
            // The temporary file sits in the target's directory, so this is a rename within one
            // file system: readers see the old file or the complete new one.
            std::filesystem::rename(tempPath, target, ec);
            if (ec) failure = Str("Cannot move download to ", target, ": ", ec.message());
        }
        if (!keep || !failure.empty()) ::unlink(tempPath.c_str());
        tempPath.clear();
        return failure;
    }

    // A transfer dropped midway, by an abort for instance, leaves no temporary file behind.
    ~Transfer() { CloseFile(false, {}); }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, "GET", std::move(url), std::string());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::make_shared<WebRequest>(Token{}, "POST", std::move(url), std::move(body));
}

WebRequest::WebRequest(Token, std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)) {}

WebRequest::~WebRequest() = default;

// An invalid header is logged and left out; the request can still be sent without it.
void WebRequest::SetHeader(std::string name, std::string value) {
    // A line break would let the value forge further headers.
    if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        Log::Error(Str("WebRequest: invalid header '", name, "' ignored"));
        return;
    }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::DownloadToFile(std::string path) {
    downloadPath_ = std::move(path);
}

void WebRequest::SetOwner(Handle<const Object> owner) {
    owner_ = owner.Watch();
    hasOwner_ = true;
}

void WebRequest::OnComplete(std::function<void(WebRequest&)> callback) {
    // There is one callback: a second call replaces the first.
    callback_ = std::move(callback);
}

// The view points into the stored headers and is valid only while they are unchanged. A missing
// header and one with an empty value both give an empty view.
std::string_view WebRequest::GetResponseHeader(std::string_view name) const {
    const std::string* value = FindHeader(responseHeaders_, name);
    return value ? std::string_view(*value) : std::string_view();
}

float WebRequest::progress() const {
    if (IsDone()) return 1.f;
    // Without a known length progress stays at 0 until the request is done, then jumps to 1. With
    // 25 of 100 bytes received it is 0.25.
    if (expected_ <= 0) return 0.f;
    return std::min(1.f, float(double(downloaded_) / double(expected_)));
}

void WebRequest::Send() {
    if (IsDone()) return;  // aborted before it went out
    if (sent_) {
        Log::Warning(Str("WebRequest: ", url_, " was already sent"));
        return;
    }
    sent_ = true;
    if (OwnerGone()) {
        Complete(WebResult::Aborted, "Owner destroyed");
        // The callback is dropped uncalled, which also frees whatever it captured.
        callback_ = nullptr;
        return;
    }
    WebService* service = Engine::Exists() ? Engine::Get().GetService<WebService>() : nullptr;
    if (!service) {
        Log::Error(Str("WebRequest: no WebService installed, cannot send ", url_));
        Complete(WebResult::ConnectionError, "No web service installed");
        // With no service to deliver later, the callback runs inside Send on this path.
        Deliver();
        return;
    }
    if (!Prepare()) {
        // Prepare has already stored the error, so only the delivery is left to do.
        service->QueueDelivery(shared_from_this());
        return;
    }
    // shared_from_this needs a request owned by a shared_ptr, which Get and Post ensure.
    service->Start(shared_from_this());
}

bool WebRequest::Prepare() {
    auto t = std::make_unique<Transfer>();
    t->request = this;
    t->easy = curl::NewEasy(url_, timeoutSeconds, followRedirects);
    if (!t->easy) {
        Complete(WebResult::ConnectionError, "Cannot create a connection handle");
        return false;
    }
    if (!downloadPath_.empty()) {
        std::filesystem::path target(downloadPath_);
        std::filesystem::path dir = target.parent_path();
        std::string name = ".";
        name += target.filename().string();
        name += ".XXXXXX";
        // "out/a.bin" gives "out/.a.bin.XXXXXX" and a bare "a.bin" gives "./.a.bin.XXXXXX".
        // mkstemp overwrites the six X's in place, so the string must be writable and afterwards
        // holds the real path.
        std::string pattern = (dir.empty() ? std::filesystem::path(".") : dir) / name;
        t->fd = ::mkstemp(pattern.data());
        if (t->fd < 0) {
            Complete(
                WebResult::DataProcessingError,
                Str("Cannot create a file next to ", downloadPath_, ": ", std::strerror(errno)));
            return false;
        }
        t->tempPath = std::move(pattern);
    }
    CURL* c = t->easy.get();
    // The body is not copied by curl; it is a member of the request and so outlives the transfer.
    curl::SetMethod(c, method_, requestBody_);
    t->headers = curl::BuildHeaders(requestHeaders_);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, t->headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // Lets the request be found again from its easy handle.
    curl_easy_setopt(c, CURLOPT_PRIVATE, this);
    // Fails early when the announced size is already too big.
    if (maxBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
    // Stored only once set-up is complete. On the earlier returns the local Transfer is destroyed,
    // releasing what it had acquired.
    transfer_ = std::move(t);
    return true;
}

void* WebRequest::EasyHandle() const {
    return transfer_ ? transfer_->easy.get() : nullptr;
}

void WebRequest::Finish(int curlCode) {
    auto code = CURLcode(curlCode);
    Transfer& t = *transfer_;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &responseCode_);
    WebResult result;
    std::string error;
    if (code == CURLE_OK) {
        // curl reports success for any complete reply, so a 404 becomes an error here, with the
        // status line as its text.
        result = responseCode_ >= 400 ? WebResult::ProtocolError : WebResult::Success;
        if (result == WebResult::ProtocolError)
            error = statusLine_.empty() ? Str("HTTP ", responseCode_) : statusLine_;
    } else if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        // Tested before the generic case because a refused chunk reaches this point as curl's
        // write error, which would otherwise read as a connection failure.
        result = WebResult::DataProcessingError;
        error = Str("Response larger than ", maxBytes, " bytes");
    } else if (!t.writeError.empty()) {
        result = WebResult::DataProcessingError;
        error = t.writeError;
    } else {
        result = WebResult::ConnectionError;
        error = code == CURLE_OPERATION_TIMEDOUT
                    ? Str("Request timeout (", curl::ErrorText(code, t.errorBuffer), ")")
                    : curl::ErrorText(code, t.errorBuffer);
    }
    // Narrower than Success: a 302 that was not followed counts as Success, yet its body must not
    // replace the target file.
    bool keep = result == WebResult::Success && responseCode_ >= 200 && responseCode_ < 300;
    if (std::string failure = t.CloseFile(keep, downloadPath_); !failure.empty()) {
        result = WebResult::DataProcessingError;
        error = std::move(failure);
    }
    // Destroys what `t` refers to, so it comes after the file is closed and the error text has
    // been copied out.
    DropTransfer();
    Complete(result, std::move(error));
}

void WebRequest::Complete(WebResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::Cancel(std::string why) {
    DropTransfer();
    callback_ = nullptr;
    Complete(WebResult::Aborted, std::move(why));
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // The service lets go of the request while its curl handle still exists; Cancel then frees the
    // handle.
    if (service_) service_->Remove(*this);
    Cancel("Request aborted");
}

void WebRequest::Deliver() {
    if (!callback_) return;
    // Moved out so the captures die after the call (a callback holding its own request would
    // otherwise keep it alive forever).
    auto callback = std::move(callback_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing so
    // before the call also means a nested Deliver finds nothing to run.
    callback_ = nullptr;
    if (OwnerGone()) return;
    callback(*this);
}

void WebRequest::DropTransfer() {
    transfer_.reset();
}

}  // namespace engine
