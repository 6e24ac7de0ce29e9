#pragma once
// Fire-and-forget posts to the maker's report hosts. The framed post (error reports) runs on a
// thread-pool thread and ignores the answer.
#include <string>
#include <string_view>

namespace VumoGames::Net {

class HttpReport {
public:
    std::string severUrl;  // base address
    int timeOut = 5000;    // milliseconds

    // Every payload travels in the same frame: a 2-byte zero mark, the frame's total length
    // (payload + 6) as a 4-byte big-endian integer, then the payload.
    static constexpr size_t kFrameHeader = 6;
    static std::string Frame(std::string_view payload);
    // Posts Frame(payload) to `url` from a pool thread; failures are only logged.
    static void HttpPost(std::string url, std::string_view payload, int timeOut);
};

}  // namespace VumoGames::Net
