#include "engine/web/HttpClient.h"

#include "engine/web/Curl.h"

namespace engine {

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpResponse*>(user)->body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    curl::ParseHeaderLine({data, size * count}, response->headers, nullptr);
    // A new status line (interim 100, redirect) starts a new reply.
    if (std::string_view(data, size * count).starts_with("HTTP/")) response->body.clear();
    return size * count;
}

}  // namespace

HttpResponse HttpClient::Send(std::string_view method, const std::string& url,
                              const HttpHeaders& headers, std::string_view body,
                              int timeoutSeconds) {
    HttpResponse response;
    curl::Easy easy = curl::NewEasy(url, timeoutSeconds, false);
    if (!easy) {
        response.error = "Cannot create a connection handle";
        return response;
    }
    CURL* c = easy.get();
    curl::SetMethod(c, method, body);
    curl::Slist list = curl::BuildHeaders(headers);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) response.error = curl::ErrorText(code, errorBuffer);
    return response;
}

}  // namespace engine
