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

class HttpClient {
public:
    // `method` is GET, POST, HEAD or any other verb; the body is sent raw when not empty (always
    // for POST) with no Content-Type or Expect added. Certificates are always verified.
    // `timeoutSeconds` bounds the whole exchange, 0 = none.
    static HttpResponse Send(std::string_view method, const std::string& url,
                             const HttpHeaders& headers = {}, std::string_view body = {},
                             int timeoutSeconds = 0);
};

}  // namespace engine
