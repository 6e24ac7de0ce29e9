/*
 * Prepares libcurl easy handles and translates between curl's forms and the engine's header lists.
 * A caller gets a handle from NewEasy, then applies SetMethod and the list from BuildHeaders
 * before the transfer; ParseHeaderLine takes the reply's headers line by line, and ErrorText words
 * a failure.
 */
#include "engine/web/Curl.h"

#include <mutex>

namespace engine::curl {

void EnsureInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Easy NewEasy(const std::string& url, int timeoutSeconds, bool followRedirects) {
    // Must precede curl_easy_init, which would otherwise do the global set-up itself, outside the
    // once guard.
    EnsureInit();
    Easy easy(curl_easy_init());
    if (!easy) return easy;
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Signals cannot be used off the main thread, and the threaded resolver needs none.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl require that the certificate names the host in the URL.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // A negative time-out is treated like 0, which curl takes as no limit.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(timeoutSeconds > 0 ? timeoutSeconds : 0));
    return easy;
}

void SetMethod(CURL* easy, std::string_view method, std::string_view body) {
    // A null POSTFIELDS would make curl read the body from stdin.
    const char* data = body.empty() ? "" : body.data();
    // GET and HEAD return early, so a body given with them is not sent.
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    if (method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
    // For PUT with a body, POSTFIELDS selects curl's POST machinery and CUSTOMREQUEST above
    // replaces only the verb. DELETE without a body skips this block.
    if (method == "POST" || !body.empty()) {
        // The explicit size lets the body hold zero bytes and spares it a terminator, which a
        // string_view does not promise.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
    }
}

Slist BuildHeaders(const HttpHeaders& headers) {
    curl_slist* list = nullptr;
    auto append = [&list](const std::string& line) {
        // A failed append returns null but leaves the old list intact, so `list` is replaced only
        // on success and can still be freed.
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
    };
    bool contentType = false, expect = false;
    for (auto& [name, value] : headers) {
        contentType = contentType || EqualsIgnoreCase(name, "Content-Type");
        expect = expect || EqualsIgnoreCase(name, "Expect");
        // "Name:" would remove the header; "Name;" is curl's way to send it empty.
        append(value.empty() ? name + ";" : name + ": " + value);
    }
    if (!contentType) append("Content-Type:");
    if (!expect) append("Expect:");
    return Slist(list);
}

void ParseHeaderLine(std::string_view line, HttpHeaders& headers, std::string* statusLine) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.empty()) return;
    if (line.starts_with("HTTP/")) {
        headers.clear();
        if (statusLine) *statusLine = line;
        return;
    }
    // Only the first colon splits, so "Host: a:80" gives "Host" and "a:80".
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    headers.emplace_back(std::string(trim(line.substr(0, colon))),
                         std::string(trim(line.substr(colon + 1))));
}

std::string ErrorText(CURLcode code, const char* errorBuffer) {
    // The buffer holds curl's detailed message when it wrote one; the generic text for the code is
    // the fallback.
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return curl_easy_strerror(code);
}

}  // namespace engine::curl
