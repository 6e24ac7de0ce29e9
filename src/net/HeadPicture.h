#pragma once
// Loads the player's WeChat head picture: http(s) addresses only, a 2xx reply of at most
// kMaxBytes, and bytes that decode as an image; on any failure the callback gets no picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Texture;
class WebRequest;
}  // namespace engine

class HeadPicture {
public:
    static constexpr int64_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kTimeoutSeconds = 10;
    using Done = std::function<void(std::shared_ptr<engine::Texture>)>;

    // `done` runs once on the main thread, unless `owner` is destroyed first. The request is
    // returned for awaiting (null when the address is refused).
    static std::shared_ptr<engine::WebRequest> Load(
        const std::string& url, Done done, engine::Handle<const engine::Object> owner = {});
    // The same download handed over as Base64 text of the image's bytes; the text is empty on
    // any failure.
    static std::shared_ptr<engine::WebRequest> GetHeadStringByUrl(
        const std::string& url, std::function<void(std::string)> callBack,
        engine::Handle<const engine::Object> owner = {});
    static bool IsAllowedUrl(const std::string& url);

private:
    // The checked download; `done` gets the bytes of a decodable picture and its texture, or
    // nothing.
    using Bytes = std::function<void(std::span<const uint8_t>, std::shared_ptr<engine::Texture>)>;
    static std::shared_ptr<engine::WebRequest> Download(const std::string& url, Bytes done,
                                                        engine::Handle<const engine::Object> owner);
};
