#pragma once
// A thin HTTP request for worker threads: Start() queues it on the engine's thread pool and
// returns; the callback then runs on that pool thread with an HTTPResponse. Certificates are
// always verified.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZKFramework {

class HTTPResponse {
public:
    int statusCode = 0;
    std::string responseBytes;
    std::string error;

    // Empty when there are no bytes.
    const std::string& GetResponseText() const { return responseBytes; }
    const std::string& GetResponseBytes() const { return responseBytes; }
    // Writes the bytes (replacing any file) to `fileName` inside the streaming-assets folder;
    // nothing without bytes. Names that would leave the folder are refused.
    bool SaveResponseToFile(std::string_view fileName) const;
    int StatusCode() const { return statusCode; }
    const std::string& Error() const { return error; }
};

class HTTPRequest : public std::enable_shared_from_this<HTTPRequest> {
public:
    using Callback = std::function<void(const HTTPResponse&)>;
    static constexpr int ERR_EXCEPTION = -1;  // status of any failure before a response

    // `timeout` in milliseconds; the method is stored upper-cased.
    static std::shared_ptr<HTTPRequest> Create(std::string url, std::string method, int timeout,
                                               Callback callback);

    void AddHeader(std::string key, std::string value);
    void SetContentType(std::string contentType) { this->contentType = std::move(contentType); }
    void SetRange(int from) { range = from; }
    // Sends through the HTTP proxy at ip:port; an empty ip means none.
    void SetProxy(std::string ip, int port) { proxy = {std::move(ip), port}; }
    // A raw body; takes precedence over form data.
    void SetPostBytes(std::string bytes) {
        postBytes = std::move(bytes);
        hasPostBytes = true;
    }
    // Appends to the form body, "&" first when it is not empty.
    void SetPostData(std::string_view text);
    // Appends key=value with every byte of the value percent-encoded ("%61" for 'a').
    void AddPostData(std::string_view key, std::string_view value);
    const std::string& PostData() const { return postBuilder; }

    // Without the global error handler, failures before a response are only logged and handed
    // to the callback (the report posts).
    void SetReportsGlobalError(bool value) { reportsGlobalError = value; }

    // Sends on a thread-pool thread and returns at once.
    void Start();
    // The blocking part of Start, for callers already on a worker thread.
    void Run();

    const std::string& Url() const { return url; }
    const std::string& Method() const { return method; }

    struct Token {};
    HTTPRequest(Token, std::string url, std::string method, int timeout, Callback callback);

private:
    void CallBack(int code, std::string text, bool failure);

    std::string url;
    int timeout = 0;
    Callback callback;
    std::string method;
    std::string contentType;
    std::pair<std::string, int> proxy{};
    int range = -1;
    std::string postBuilder;
    std::string postBytes;
    bool hasPostBytes = false;
    std::vector<std::pair<std::string, std::string>> headers;
    bool reportsGlobalError = true;
};

}  // namespace ZKFramework
