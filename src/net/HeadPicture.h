#pragma once
// Loads the player's WeChat head picture: http(s) addresses only, a 2xx reply of at most
// kMaxBytes, and bytes that decode as an image; on any failure the callback gets no picture.
#include <cstdint>
#include <functional>
#include <memory>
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
    static bool IsAllowedUrl(const std::string& url);
};
