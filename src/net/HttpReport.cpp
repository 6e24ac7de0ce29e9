/*
 * Wraps a report in a small binary frame and posts it in the background without waiting for an
 * answer. HttpPost builds the frame first, then gives it to an HTTPRequest whose callback does
 * nothing.
 */
#include "net/HttpReport.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "net/ByteBuffer.h"
#include "net/HTTPRequest.h"

namespace VumoGames::Net {

std::string HttpReport::Frame(std::string_view payload) {
    uint64_t total = payload.size() + kFrameHeader;
    // Checked before the cast because the length field is a signed 32-bit integer: the largest
    // payload is 2147483641 bytes. An empty result can only mean too large, since even an empty
    // payload gives 6 bytes.
    if (total > uint64_t(std::numeric_limits<int32_t>::max())) return {};
    ByteBuffer buffer(total);
    buffer.PutShort(0);
    // The length counts the header too: a 10-byte payload stores 16, written as 00 00 00 10.
    buffer.PutInt(int32_t(total));
    buffer.Put(payload);
    return buffer.ToString();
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
        // A lost report must not set off the global error handling meant for game traffic.
        request->SetReportsGlobalError(false);
        request->SetPostBytes(std::move(frame));
        request->Start();
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Str("HttpReport: report dropped: ", e.what()));
    }
}

}  // namespace VumoGames::Net
