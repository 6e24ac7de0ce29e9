/*
 * Performs one HTTP exchange on the calling thread and returns its outcome as a value. Send checks
 * the proxy, sets up a curl handle, and blocks while OnHeader and OnBody fill the response that
 * curl was given as their user pointer. Failures before or during the transfer end up in the
 * response's error text. No state is kept between calls.
 */
#include "engine/web/HttpClient.h"

#include <cctype>

#include "engine/web/Curl.h"

namespace engine {

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpResponse*>(user)->body.append(data, size * count);
    // curl treats any other count as a write error and ends the transfer.
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    curl::ParseHeaderLine({data, size * count}, response->headers, nullptr);
    // A new status line (interim 100, redirect) starts a new reply.
    if (std::string_view(data, size * count).starts_with("HTTP/")) response->body.clear();
    return size * count;
}

// A plain host name, IPv4 or bracketed IPv6 address: no scheme, credentials or path that would
// change what curl does with it.
bool ValidProxy(const HttpProxy& proxy) {
    // Send calls this only for a non-empty host, so an empty one is not rejected here. 253 is the
    // longest DNS name in text form.
    if (proxy.port < 1 || proxy.port > 65535 || proxy.host.size() > 253) return false;
    for (char ch : proxy.host) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        auto u = static_cast<unsigned char>(ch);
        if (!(std::isalnum(u) || ch == '.' || ch == '-' || ch == ':' || ch == '[' || ch == ']'))
            return false;
    }
    return true;
}

}  // namespace

HttpResponse HttpClient::Send(std::string_view method, const std::string& url,
                              const HttpHeaders& headers, std::string_view body,
                              int timeoutSeconds) {
    return Send(method, url, headers, body, timeoutSeconds, HttpProxy{});
}

HttpResponse HttpClient::Send(std::string_view method, const std::string& url,
                              const HttpHeaders& headers, std::string_view body, int timeoutSeconds,
                              const HttpProxy& proxy) {
    HttpResponse response;
    if (!proxy.host.empty() && !ValidProxy(proxy)) {
        response.error = "The proxy is not a host name or address with a port";
        return response;
    }
    // Redirects are not followed: a 302 comes back to the caller with its headers.
    curl::Easy easy = curl::NewEasy(url, timeoutSeconds, false);
    if (!easy) {
        response.error = "Cannot create a connection handle";
        return response;
    }
    CURL* c = easy.get();
    curl::SetMethod(c, method, body);
    // curl keeps pointers to this list, the body, the response and the error buffer, so all must
    // stay alive until the transfer has ended.
    curl::Slist list = curl::BuildHeaders(headers);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    if (!proxy.host.empty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.host.c_str());
        curl_easy_setopt(c, CURLOPT_PROXYPORT, long(proxy.port));
        curl_easy_setopt(c, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
    }
    CURLcode code = curl_easy_perform(c);
    // Read before the result code is examined, so a transfer that broke off after its status line
    // has both a status and an error; Ok() therefore tests both.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) response.error = curl::ErrorText(code, errorBuffer);
    return response;
}

}  // namespace engine
