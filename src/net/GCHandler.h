#pragma once
// Standing listeners of game-server replies, by reply record type, called in registration
// order after the reply's own request callback (GameNetWorkManager::SendMessage(...).OnReply).
// Only replies that arrive without a request of this client waiting for them need one.
//
//   connection_ = GCHandler::Subscribe<GCData_Song_Change_Type>(this, &SongHomeManager::OnX);
#include <functional>
#include <typeindex>

#include "framework/ui/IRelease.h"
#include "net/GCData.h"

namespace GameNet {

class GCHandler {
public:
    using Callback = std::function<void(GCData&)>;

    // Stays until RemoveHandler<T> (or Clear); an empty handler is skipped.
    template <class T>
    static void AddHandler(std::function<void(T&)> handler) {
        Add(typeid(T), Typed<T>(std::move(handler)));
    }
    // Lasts as long as the returned connection (a component keeps it as a member).
    template <class T>
    static vumo::uiframework::FEventConnection Subscribe(std::function<void(T&)> handler) {
        return Connect(typeid(T), Typed<T>(std::move(handler)));
    }
    template <class T, class Owner>
    static vumo::uiframework::FEventConnection Subscribe(Owner* owner,
                                                         void (Owner::*method)(const T&)) {
        return Subscribe<T>([owner, method](T& reply) { (owner->*method)(reply); });
    }
    // Removes every standing handler of T.
    template <class T>
    static void RemoveHandler() {
        Remove(typeid(T));
    }
    template <class T>
    static bool HasHandler() {
        return Has(typeid(T));
    }
    static bool HasHandler(const GCData& reply) { return Has(typeid(reply)); }
    // Each handler of the reply's record type in order; a handler may add or remove handlers,
    // which takes effect from the next reply.
    static void Handler(GCData& reply);
    static void Clear();

private:
    template <class T>
    static Callback Typed(std::function<void(T&)> handler) {
        static_assert(std::is_base_of_v<GCData, T>, "a game-server reply derives from GCData");
        if (!handler) return nullptr;
        return [handler = std::move(handler)](GCData& reply) { handler(static_cast<T&>(reply)); };
    }
    static void Add(std::type_index type, Callback handler);
    static vumo::uiframework::FEventConnection Connect(std::type_index type, Callback handler);
    static void Remove(std::type_index type);
    static bool Has(std::type_index type);
};

}  // namespace GameNet
