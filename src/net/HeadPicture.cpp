#include "net/HeadPicture.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"

bool HeadPicture::IsAllowedUrl(const std::string& url) {
    auto startsWith = [&url](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

std::shared_ptr<engine::WebRequest> HeadPicture::Load(const std::string& url, Done done,
                                                      engine::Handle<const engine::Object> owner) {
    if (!IsAllowedUrl(url)) {
        engine::Log::Warning("HeadPicture: refused a picture address that is not http(s)");
        if (done && engine::Engine::Exists())
            engine::Engine::Get().Post([done = std::move(done)] { done(nullptr); });
        return nullptr;
    }
    auto request = engine::WebRequest::Get(url);
    request->maxBytes = kMaxBytes;
    request->timeoutSeconds = kTimeoutSeconds;
    if (owner) request->SetOwner(owner);
    request->OnComplete([done = std::move(done)](engine::WebRequest& r) {
        std::shared_ptr<engine::Texture> picture;
        bool ok = r.result() == engine::WebResult::Success && r.responseCode() >= 200 &&
                  r.responseCode() < 300 && !r.bytes().empty();
        if (ok)
            picture = engine::Texture::FromEncoded(r.bytes());
        else
            engine::Log::Warning("HeadPicture: no picture from the server");
        if (done) done(std::move(picture));
    });
    request->Send();
    return request;
}
