#include "engine/web/WebService.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/web/Curl.h"
#include "engine/web/WebRequest.h"

namespace engine {

namespace {
CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}
}  // namespace

// curl (and its libraries) comes in with the first transfer.
WebService::WebService() = default;

WebService::~WebService() {
    AbortAll("Web service stopped");
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

void WebService::Start(std::shared_ptr<WebRequest> request) {
    if (!multi_) {
        curl::EnsureInit();
        multi_ = curl_multi_init();
        if (!multi_) Log::Error("WebService: cannot create the curl multi handle");
    }
    if (!multi_ || curl_multi_add_handle(Multi(multi_), request->EasyHandle()) != CURLM_OK) {
        request->DropTransfer();
        request->Complete(WebResult::ConnectionError, "Cannot start the transfer");
        QueueDelivery(std::move(request));
        return;
    }
    request->service_ = this;
    active_.push_back(std::move(request));
}

void WebService::Remove(WebRequest& request) {
    if (request.service_ != this) return;
    curl_multi_remove_handle(Multi(multi_), request.EasyHandle());
    request.service_ = nullptr;
    auto it =
        std::find_if(active_.begin(), active_.end(),
                     [&](const std::shared_ptr<WebRequest>& r) { return r.get() == &request; });
    if (it != active_.end()) active_.erase(it);
}

void WebService::QueueDelivery(std::shared_ptr<WebRequest> request) {
    finished_.push_back(std::move(request));
}

void WebService::PreUpdate() {
    if (!active_.empty()) {
        // Requests whose owner died go first, so they can never complete.
        for (size_t i = active_.size(); i-- > 0;) {
            if (!active_[i]->OwnerGone()) continue;
            std::shared_ptr<WebRequest> r = active_[i];
            Remove(*r);
            r->Cancel("Owner destroyed");
        }
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // The message dies with the handle's removal: copy it first.
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            WebRequest* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            auto it =
                std::find_if(active_.begin(), active_.end(),
                             [&](const std::shared_ptr<WebRequest>& r) { return r.get() == raw; });
            if (it == active_.end()) continue;
            std::shared_ptr<WebRequest> r = *it;
            Remove(*r);
            r->Finish(int(code));
            finished_.push_back(std::move(r));
        }
    }
    if (finished_.empty()) return;
    // Callbacks may send new requests, which then finish in a later frame.
    delivering_.swap(finished_);
    for (auto& r : delivering_) r->Deliver();
    delivering_.clear();
}

void WebService::AbortAll(const char* why) {
    while (!active_.empty()) {
        std::shared_ptr<WebRequest> r = active_.back();
        Remove(*r);
        r->Cancel(why);
    }
    finished_.clear();
}

void WebService::Shutdown() {
    AbortAll("Web service shut down");
}

void InstallWeb(Engine& engine) {
    if (!engine.GetService<WebService>()) engine.AddService(std::make_unique<WebService>());
}

}  // namespace engine
