#pragma once
// A multicast event: listeners are called in the order they were added. Listeners may add or
// remove listeners while it is invoked; ones added then are first called on the next Invoke.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = nextId_++;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
        return id;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e && e->id == id) Retire(e);
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            if (e) Retire(e);
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& e : entries_) n += e ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            // Entries live on the heap, so one added meanwhile does not move the running one.
            if (Entry* e = entries_[i].get()) e->fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    // A removed listener may be the one running: its storage is kept until the pass ends.
    void Retire(std::unique_ptr<Entry>& e) { retired_.push_back(std::move(e)); }
    void Compact() {
        if (depth_ > 0) return;
        std::erase(entries_, nullptr);
        retired_.clear();
    }
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> retired_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
