#pragma once
// A multicast callback: callbacks run in the order added; an id removes one.
#include <functional>
#include <utility>
#include <vector>

namespace VumoGames::Config {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(const Args&...)>;

    // An empty callback is ignored (id 0).
    int Add(Callback callback) {
        if (!callback) return 0;
        entries_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    // Runs over a copy so a callback may add or remove; `each` wraps every call (error logging).
    template <class Each>
    void ForEach(Each&& each) const {
        auto copy = entries_;
        for (auto& e : copy) each(e.callback);
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace VumoGames::Config
