#include "fakes/ClipHost.h"

#include "engine/web/TestServer.h"

namespace fakes {

struct ClipHost::State {
    engine::test::TestServer server;
    mutable std::mutex mutex;
    std::map<std::string, std::string> clips;
    std::map<std::string, std::pair<int, int>> failures;  // name -> (times, status)
    std::map<std::string, int> requests;
};

ClipHost::ClipHost() : state_(std::make_unique<State>()) {
    State* s = state_.get();
    s->server.http.Get(
        R"(/song/clips/([^/]+)\.mp3)", [s](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(s->mutex);
            std::string name = req.matches[1];
            ++s->requests[name];
            if (auto f = s->failures.find(name); f != s->failures.end() && f->second.first > 0) {
                --f->second.first;
                res.status = f->second.second;
                res.set_content("failed", "text/plain");
                return;
            }
            auto clip = s->clips.find(name);
            if (clip == s->clips.end()) {
                res.status = 404;
                res.set_content("missing", "text/plain");
                return;
            }
            res.set_content(clip->second, "audio/mpeg");
        });
    s->server.Start();
}

ClipHost::~ClipHost() = default;

std::string ClipHost::BaseUrl() const {
    return state_->server.Url("/");
}

void ClipHost::Put(const std::string& name, std::string bytes) {
    std::lock_guard lock(state_->mutex);
    state_->clips[name] = std::move(bytes);
}

void ClipHost::FailNext(const std::string& name, int times, int status) {
    std::lock_guard lock(state_->mutex);
    state_->failures[name] = {times, status};
}

int ClipHost::Requests(const std::string& name) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->requests.find(name);
    return it == state_->requests.end() ? 0 : it->second;
}

}  // namespace fakes
