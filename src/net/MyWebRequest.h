#pragma once
// One-shot web operations run as routines on a singleton component; each callback runs on the
// main thread once its request has finished (never after the component is gone).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace engine {
class AssetBundle;
class AudioClip;
class Texture;
class WebRequest;
}  // namespace engine

// One part of a multipart form post.
struct MultipartFormSection {
    std::string name{};
    std::string data{};         // raw bytes
    std::string fileName{};     // sent as a file part when set
    std::string contentType{};  // per-part Content-Type when set
};

// The clip's container; the decoder recognises it from the bytes, so this is informative.
enum class AudioType { UNKNOWN, WAV, OGGVORBIS, MPEG };

class MyWebRequest : public SingletonBehaviour<MyWebRequest> {
public:
    using RequestCallback = std::function<void(engine::WebRequest&)>;

    static MyWebRequest* instance() { return Instance(); }

    // The finished request (status, error, body); released after the callback returns.
    void Get(std::string url, RequestCallback actionResult);
    // The body goes to the file only when the request succeeds.
    void DownloadFile(std::string url, std::string downloadFilePathAndName,
                      RequestCallback actionResult);
    // The decoded picture, or null on a network or HTTP error or undecodable bytes.
    void GetTexture(std::string url,
                    std::function<void(std::shared_ptr<engine::Texture>)> actionResult);
    // The bundle (data only, checked against its own checksum), or null on a network or HTTP
    // error, a body over kMaxBundleBytes or a malformed bundle.
    void GetAssetBundle(std::string url,
                        std::function<void(std::shared_ptr<engine::AssetBundle>)> actionResult);
    static constexpr int64_t kMaxBundleBytes = 64 * 1024 * 1024;
    // The decoded clip; on any error the callback is not called.
    void GetAudioClip(std::string url,
                      std::function<void(std::shared_ptr<engine::AudioClip>)> actionResult,
                      AudioType audioType);
    // A multipart/form-data post of the sections.
    void Post(std::string serverURL, std::vector<MultipartFormSection> lstformData,
              RequestCallback actionResult);
    // PUT of the raw bytes with no content type; true on a 2xx reply.
    void UploadByPut(std::string url, std::vector<uint8_t> contentBytes,
                     std::function<void(bool)> actionResult);

    int uploadTimeoutSeconds = 60;  // the upload runs on a worker; bounds its wait

private:
    std::shared_ptr<engine::WebRequest> Prepare(std::shared_ptr<engine::WebRequest> request);
    static engine::Routine RunRequest(std::shared_ptr<engine::WebRequest> request,
                                      std::function<void(engine::WebRequest&)> done);
};

// The multipart body and its boundary (names and file names cannot break out of their quotes).
std::string BuildMultipartBody(const std::vector<MultipartFormSection>& sections,
                               const std::string& boundary);
