/*
 * Downloads an image over http or https and hands it on either as a texture or as Base64 text.
 * Both public loaders go through Download, which checks the address, limits size and time, and
 * decodes the bytes to prove that they are an image. Each loader then wraps its caller's callback
 * to keep just the half of the result it needs. A failure reaches that callback as a null texture
 * or an empty string.
 */
#include "net/HeadPicture.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "framework/util/Base64.h"

bool HeadPicture::IsAllowedUrl(const std::string& url) {
    auto startsWith = [&url](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

std::shared_ptr<engine::WebRequest> HeadPicture::Download(
    const std::string& url, Bytes done, engine::Handle<const engine::Object> owner) {
    if (!IsAllowedUrl(url)) {
        engine::Log::Warning("HeadPicture: refused a picture address that is not http(s)");
        // Posted instead of called directly, so a refusal also reports back later and not from
        // inside Download.
        if (done && engine::Engine::Exists())
            engine::Engine::Get().Post([done = std::move(done)] { done({}, nullptr); });
        return nullptr;
    }
    auto request = engine::WebRequest::Get(url);
    request->maxBytes = kMaxBytes;
    request->timeoutSeconds = kTimeoutSeconds;
    if (owner) request->SetOwner(owner);
    request->OnComplete([done = std::move(done)](engine::WebRequest& r) {
        std::shared_ptr<engine::Texture> picture;
        // A completed transfer is not enough: an error page with status 404 or an empty 200 reply
        // gives no picture.
        bool ok = r.result() == engine::WebResult::Success && r.responseCode() >= 200 &&
                  r.responseCode() < 300 && !r.bytes().empty();
        if (ok) picture = engine::Texture::FromEncoded(r.bytes());
        if (!picture) engine::Log::Warning("HeadPicture: no picture from the server");
        // The bytes are passed on only if they decoded, so a receiver can take an empty span as
        // failure. The span is a view, so a receiver that needs the data later must copy it.
        std::span<const uint8_t> bytes = picture ? r.bytes() : std::span<const uint8_t>();
        if (done) done(bytes, std::move(picture));
    });
    request->Send();
    return request;
}

std::shared_ptr<engine::WebRequest> HeadPicture::Load(const std::string& url, Done done,
                                                      engine::Handle<const engine::Object> owner) {
    return Download(
        url,
        [done = std::move(done)](std::span<const uint8_t>,
                                 std::shared_ptr<engine::Texture> picture) {
            if (done) done(std::move(picture));
        },
        owner);
}

std::shared_ptr<engine::WebRequest> HeadPicture::GetHeadStringByUrl(
    const std::string& url, std::function<void(std::string)> callBack,
    engine::Handle<const engine::Object> owner) {
    return Download(
        url,
        [callBack = std::move(callBack)](std::span<const uint8_t> bytes,
                                         std::shared_ptr<engine::Texture>) {
            if (callBack) callBack(bytes.empty() ? std::string() : Base64::Encode(bytes));
        },
        owner);
}
