#pragma once
// Runs every sent WebRequest on one libcurl multi handle, pumped without blocking in PreUpdate;
// completion callbacks run there, on the main thread.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class WebRequest;

class WebService final : public Service {
public:
    WebService();
    ~WebService() override;

    void PreUpdate() override;
    // Aborts whatever is still in flight (no callbacks).
    void Shutdown() override;
    int ActiveCount() const { return int(active_.size()); }

private:
    friend class WebRequest;
    void Start(std::shared_ptr<WebRequest> request);
    void Remove(WebRequest& request);
    // Completion delivered in the next PreUpdate.
    void QueueDelivery(std::shared_ptr<WebRequest> request);
    void AbortAll(const char* why);

    void* multi_ = nullptr;  // CURLM*, opaque so curl stays out of this header
    std::vector<std::shared_ptr<WebRequest>> active_;
    std::vector<std::shared_ptr<WebRequest>> finished_, delivering_;
};

// Adds the WebService to the engine (once).
void InstallWeb(Engine& engine);

}  // namespace engine
