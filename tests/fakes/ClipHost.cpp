/*
 * Answers clip requests from an in-memory table, with scripted failures taking precedence over
 * stored clips. The test fills the tables through the public methods while Serve reads them for
 * incoming requests, so both sides take the same mutex. Requests are counted by clip name before
 * the answer is chosen.
 */
#include "fakes/ClipHost.h"

#include <regex>

#include "fakes/FakeHttpServer.h"

namespace fakes {

// The server is declared last and so destroyed first, while the tables and mutex that Serve uses
// still exist.
struct ClipHost::State {
    mutable std::mutex mutex;
    std::map<std::string, std::string> clips;
    std::map<std::string, std::pair<int, int>> failures;  // name -> (times, status)
    std::map<std::string, int> requests;
    std::unique_ptr<FakeHttpServer> server;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        // Captures one path segment: "/song/clips/a.mp3" gives "a", while a further slash in the
        // name gives 404 and is not counted.
        static const std::regex clipPath(R"(/song/clips/([^/]+)\.mp3)");
        std::smatch match;
        if (req.method != "GET" || !std::regex_match(req.path, match, clipPath)) {
            res.status = 404;
            return;
        }
        std::lock_guard lock(mutex);
        std::string name = match[1];
        // Failed and missing replies count as well.
        ++requests[name];
        if (auto f = failures.find(name); f != failures.end() && f->second.first > 0) {
            // With FailNext("a", 2) the count goes 2, 1, 0, and the third request reaches the clip
            // table.
            --f->second.first;
            res.status = f->second.second;
            res.set_content("failed", "text/plain");
            return;
        }
        auto clip = clips.find(name);
        if (clip == clips.end()) {
            res.status = 404;
            res.set_content("missing", "text/plain");
            return;
        }
        res.set_content(clip->second, "audio/mpeg");
    }
};

ClipHost::ClipHost() : state_(std::make_unique<State>()) {
    // The handler holds this raw pointer, so the state must exist before the server is made.
    State* s = state_.get();
    s->server =
        std::make_unique<FakeHttpServer>([s](const httplib::Request& req, const OrderedHeaders&,
                                             httplib::Response& res) { s->Serve(req, res); });
}

// Defined here because unique_ptr needs the complete State to delete it.
ClipHost::~ClipHost() = default;

std::string ClipHost::BaseUrl() const {
    return state_->server->BaseUrl() + "/";
}

void ClipHost::InjectFaults(std::shared_ptr<FaultInjector> faults) {
    state_->server->InjectFaults(std::move(faults));
}

void ClipHost::Put(const std::string& name, std::string bytes) {
    std::lock_guard lock(state_->mutex);
    state_->clips[name] = std::move(bytes);
}

void ClipHost::FailNext(const std::string& name, int times, int status) {
    std::lock_guard lock(state_->mutex);
    // Replaces what is left of an earlier script for the name instead of adding to it.
    state_->failures[name] = {times, status};
}

int ClipHost::Requests(const std::string& name) const {
    std::lock_guard lock(state_->mutex);
    // Uses find so that asking about a name does not insert it.
    auto it = state_->requests.find(name);
    return it == state_->requests.end() ? 0 : it->second;
}

}  // namespace fakes
