/*
 * Builds one HTTP request, sends it with a blocking client and turns every outcome into an
 * HTTPResponse for a single callback. The setters fill headers, body, range and proxy, and they
 * must all be called before Start or Run, because the sending thread reads those fields without a
 * lock. Start moves Run to the thread pool; Run sorts the reply into failure or success, and
 * CallBack builds the response, logs failures and may queue the global error handler.
 */
#include "net/HTTPRequest.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/web/HttpClient.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "net/NetworkManager.h"

namespace ZKFramework {

namespace fs = std::filesystem;

bool HTTPResponse::SaveResponseToFile(std::string_view fileName) const {
    if (responseBytes.empty()) return false;
    fs::path name(fileName);
    // The check goes component by component: "a/../b" is refused although it would stay inside,
    // while "a..b" is an ordinary name.
    bool escapes =
        name.empty() || name.is_absolute() ||
        std::any_of(name.begin(), name.end(), [](const fs::path& p) { return p == ".."; });
    if (escapes) {
        engine::Log::Warning("HTTPResponse: refused to save outside the streaming-assets folder");
        return false;
    }
    fs::path target = fs::path(engine::Application::streamingAssetsPath()) / name;
    // A failure here is not thrown; the open below then fails too and the method returns false.
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(responseBytes.data(), std::streamsize(responseBytes.size()));
    return bool(out);
}

std::shared_ptr<HTTPRequest> HTTPRequest::Create(std::string url, std::string method, int timeout,
                                                 Callback callback) {
    return std::make_shared<HTTPRequest>(Token{}, std::move(url), std::move(method), timeout,
                                         std::move(callback));
}

HTTPRequest::HTTPRequest(Token, std::string url, std::string method, int timeout, Callback callback)
    : url(std::move(url)),
      timeout(timeout),
      callback(std::move(callback)),
      method(std::move(method)) {
    // Run compares with "POST" and "HEAD" exactly, so "post" has to become "POST" here. The member
    // is named through this because the parameter has already been moved from.
    std::transform(this->method.begin(), this->method.end(), this->method.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
}

void HTTPRequest::AddHeader(std::string key, std::string value) {
    // One value per name: a repeated key replaces the earlier value. The comparison is
    // case-sensitive.
    for (auto& [name, old] : headers)
        if (name == key) {
            old = std::move(value);
            return;
        }
    headers.emplace_back(std::move(key), std::move(value));
}

void HTTPRequest::SetPostData(std::string_view text) {
    if (!postBuilder.empty()) postBuilder += '&';
    postBuilder += text;
}

void HTTPRequest::AddPostData(std::string_view key, std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (!postBuilder.empty()) postBuilder += '&';
    postBuilder += key;
    postBuilder += '=';
    // The unsigned type keeps both table indexes within 0 to 15 for bytes above 127.
    for (unsigned char c : value) {
        postBuilder += '%';
        postBuilder += kHex[c >> 4];
        postBuilder += kHex[c & 15];
    }
}

void HTTPRequest::Start() {
    if (!engine::Engine::Exists()) {
        // On this path the callback runs at once on the caller's thread, before Start returns.
        CallBack(ERR_EXCEPTION, "no engine to run the request", true);
        return;
    }
    // The task holds a shared pointer, so the caller may drop the request right after Start.
    engine::Engine::Get().Pool().Run([self = shared_from_this()] { self->Run(); });
}

void HTTPRequest::Run() {
    try {
        engine::HttpHeaders sent(headers.begin(), headers.end());
        if (!contentType.empty()) sent.emplace_back("Content-Type", contentType);
        if (range != -1) sent.emplace_back("Range", engine::Str("bytes=", range, "-"));
        std::string_view body;
        // Only POST carries a body. The flag, not the length, decides, so an empty raw body still
        // wins over form data.
        if (method == "POST") body = hasPostBytes ? std::string_view(postBytes) : postBuilder;
        // The engine client counts whole seconds; a partial second still gets its time.
        int seconds = timeout > 0 ? (timeout + 999) / 1000 : 0;
        engine::HttpResponse response = engine::HttpClient::Send(
            method, url, sent, body, seconds, engine::HttpProxy{proxy.first, proxy.second});
        if (!response.error.empty() || response.status == 0) {
            CallBack(ERR_EXCEPTION, response.error.empty() ? "no reply" : response.error, true);
        } else if (response.status != 200) {
            CallBack(int(response.status), {}, true);
        } else if (method == "HEAD") {
            const std::string* length = engine::FindHeader(response.headers, "Content-Length");
            // A HEAD reply has no body, so the length travels as the error text with status 200,
            // "0" when the header is absent.
            CallBack(200, length ? *length : "0", true);
        } else {
            CallBack(200, std::move(response.body), false);
        }
    } catch (const std::exception& e) {
        CallBack(ERR_EXCEPTION, e.what(), true);
    }
}

void HTTPRequest::CallBack(int code, std::string text, bool failure) {
    HTTPResponse response;
    response.statusCode = code;
    if (failure) {
        engine::Log::Info(engine::Format("Handle Http Callback, code:{0} content:{1}", code, text));
        // Only failures without an HTTP status reach the global handler; a 404 goes to the
        // callback alone.
        if (code == ERR_EXCEPTION && reportsGlobalError)
            MainThreadDispatcher::Enqueue([] { NetworkManager::ErrorCallBack(); });
        response.error = std::move(text);
    } else {
        response.responseBytes = std::move(text);
    }
    if (callback) callback(response);
}

}  // namespace ZKFramework
