#pragma once
// Blocking HTTP for worker threads (thread-pool jobs); the main thread uses WebRequest.
#include <string>
#include <string_view>

#include "engine/web/HttpHeaders.h"

namespace engine {

struct HttpResponse {
    long status = 0;  // 0 when no reply arrived
    std::string body;
    std::string error;    // transport failure; empty whenever a reply arrived
    HttpHeaders headers;  // of the last reply

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// An HTTP proxy the request goes through (HTTPS is tunnelled and still verified end to end);
// an empty host means none.
struct HttpProxy {
    std::string host;
    int port = 0;
};

class HttpClient {
public:
    // `method` is GET, POST, HEAD or any other verb; the body is sent raw when not empty (always
    // for POST) with no Content-Type or Expect added. Certificates are always verified.
    // `timeoutSeconds` bounds the whole exchange, 0 = none.
    static HttpResponse Send(std::string_view method, const std::string& url,
                             const HttpHeaders& headers = {}, std::string_view body = {},
                             int timeoutSeconds = 0);
    // The same through `proxy`; a proxy with a host that is not a plain name or address, or a
    // port outside 1..65535, fails the request without sending it.
    static HttpResponse Send(std::string_view method, const std::string& url,
                             const HttpHeaders& headers, std::string_view body, int timeoutSeconds,
                             const HttpProxy& proxy);
};

}  // namespace engine
