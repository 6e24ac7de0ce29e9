/*
 * Keeps scene builders by name and turns load requests into one pending name, which ApplyPending
 * activates. Background loads gain progress in Advance and then use that same slot, so Advance has
 * to run before ApplyPending for a load to take effect in the same frame.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Defined here because destroying roots_ needs the complete GameObject type.
Scene::~Scene() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    for (auto& e : builders_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    builders_.push_back({name, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) const {
    for (auto& e : builders_)
        if (e.name == name) return true;
    return false;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("LoadScene: no scene named " + name);
        return;
    }
    pending_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!IsRegistered(name)) {
        Log::Error("LoadSceneAsync: no scene named " + name);
        // Already done, so a routine awaiting the operation does not wait for ever.
        op->done_ = true;
        return op;
    }
    async_.push_back(op);
    return op;
}

Scene& SceneManager::ActiveScene() {
    return *active_;
}

int SceneManager::AddSceneLoaded(LoadedListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
}

void SceneManager::Advance() {
    // Loading is simulated over a few frames; it holds at 0.9 until activation is allowed.
    for (auto& op : async_) {
        if (op->done_) continue;
        ++op->framesLoading_;
        op->progress_ = std::min(0.9f, 0.3f * float(op->framesLoading_));
        // Progress goes 0.3, 0.6, 0.9, so activation comes on the third call at the earliest.
        // While another scene is pending, the load holds and tries again on the next call.
        if (op->progress_ >= 0.9f && op->allowSceneActivation && pending_.empty())
            pending_ = op->scene_;
    }
}

void SceneManager::ApplyPending() {
    if (pending_.empty()) return;
    // Emptied before Activate, so a load requested while that runs stays pending for the next
    // call.
    std::string name = std::exchange(pending_, {});
    Activate(name);
    for (auto& op : async_)
        if (op->scene_ == name && !op->done_ && op->progress_ >= 0.9f && op->allowSceneActivation) {
            op->progress_ = 1;
            op->done_ = true;
        }
    std::erase_if(async_, [](auto& op) { return op->done_; });
}

}  // namespace engine
