#pragma once
// libcurl setup shared by WebRequest and HttpClient (internal to the web module).
#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/web/HttpHeaders.h"

namespace engine::curl {

struct EasyDelete {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDelete {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDelete>;
using Slist = std::unique_ptr<curl_slist, SlistDelete>;

// curl_global_init, once per process.
void EnsureInit();
// A handle for `url` with certificates verified, http(s) only, no signals and the given
// whole-request time-out (0 = none). Null when curl cannot allocate one.
Easy NewEasy(const std::string& url, int timeoutSeconds, bool followRedirects);
// Sets the verb. `body` is not copied: it must outlive the transfer.
void SetMethod(CURL* easy, std::string_view method, std::string_view body);
// The headers in order; curl's own Content-Type and "Expect: 100-continue" are suppressed
// unless given.
Slist BuildHeaders(const HttpHeaders& headers);
// Adds one raw header line ("Name: value\r\n" or a status line) to `headers`; a status line
// starts a new reply, so earlier headers are dropped and it is stored in `statusLine`.
void ParseHeaderLine(std::string_view line, HttpHeaders& headers, std::string* statusLine);
// The text to report for a failed transfer.
std::string ErrorText(CURLcode code, const char* errorBuffer);

}  // namespace engine::curl
