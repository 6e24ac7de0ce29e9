#include "net/HttpReport.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "net/HTTPRequest.h"

namespace VumoGames::Net {

std::string HttpReport::Frame(std::string_view payload) {
    uint64_t total = payload.size() + kFrameHeader;
    if (total > std::numeric_limits<uint32_t>::max()) return {};
    std::string frame;
    frame.reserve(total);
    frame.push_back('\0');
    frame.push_back('\0');
    for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(char((total >> shift) & 0xff));
    frame.append(payload);
    return frame;
}

void HttpReport::HttpPost(std::string url, std::string_view payload, int timeOut) {
    try {
        std::string frame = Frame(payload);
        if (frame.empty()) {
            engine::Log::Warning("HttpReport: payload too large, report dropped");
            return;
        }
        auto request = ZKFramework::HTTPRequest::Create(std::move(url), "POST", timeOut,
                                                        [](const ZKFramework::HTTPResponse&) {});
        request->SetReportsGlobalError(false);
        request->SetPostBytes(std::move(frame));
        request->Start();
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Str("HttpReport: report dropped: ", e.what()));
    }
}

}  // namespace VumoGames::Net
