#pragma once
// Base of the event bus's registration classes: one multicast handler list per event. The list
// is replaced, never edited in place, so a broadcast walks the list as it was when it began.
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/EventHandler.h"
#include "framework/ui/IRelease.h"

namespace vumo::uiframework {

template <class... Args>
class FEventRegisterBase {
public:
    using Handler = EventHandler<Args...>;

private:
    struct State {
        std::shared_ptr<const std::vector<Handler>> handlers;  // null while empty

        void Add(Handler handler) {
            auto next = handlers ? std::make_shared<std::vector<Handler>>(*handlers)
                                 : std::make_shared<std::vector<Handler>>();
            next->push_back(std::move(handler));
            handlers = std::move(next);
        }
        void Remove(const Handler& handler) {
            if (!handlers) return;
            auto next = std::make_shared<std::vector<Handler>>();
            for (const Handler& h : *handlers)
                if (!(h == handler)) next->push_back(h);
            if (next->size() == handlers->size()) return;
            handlers = next->empty() ? nullptr : std::move(next);
        }
    };

public:
    // Undoes a subscription, at the latest when it is destroyed; it holds the event weakly, so
    // it may outlive the event.
    class HandlerRemover final : public IRelease {
    public:
        HandlerRemover(std::weak_ptr<State> source, Handler handler)
            : soruce(std::move(source)), value(std::move(handler)) {}
        HandlerRemover(const HandlerRemover&) = delete;
        HandlerRemover& operator=(const HandlerRemover&) = delete;
        ~HandlerRemover() override { Release(); }
        void Release() override {
            if (auto state = soruce.lock()) state->Remove(value);
            soruce.reset();
        }

        std::weak_ptr<State> soruce;
        Handler value;
    };

    FEventRegisterBase() = default;
    FEventRegisterBase(const FEventRegisterBase&) = delete;
    FEventRegisterBase& operator=(const FEventRegisterBase&) = delete;

protected:
    void _AddEventHandler(Handler handler) { state_->Add(std::move(handler)); }
    // Removes every subscription equal to `handler`.
    void _RemoveEventHandler(const Handler& handler) { state_->Remove(handler); }
    FEventConnection _Subscribe(Handler handler) {
        state_->Add(handler);
        return FEventConnection(std::make_unique<HandlerRemover>(state_, std::move(handler)));
    }
    // Synchronous, in order of addition; a throwing handler ends the broadcast.
    void Invoke(const Args&... args) const {
        const std::shared_ptr<const std::vector<Handler>> snapshot = state_->handlers;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) h(args...);
    }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vumo::uiframework
