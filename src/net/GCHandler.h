#pragma once
// The handlers of game-server replies, per reply type name, called in registration order.
#include <functional>
#include <string>
#include <string_view>

#include "framework/TypeName.h"
#include "net/GCData.h"

namespace GameNet {

class GCHandler {
public:
    using Callback = std::function<void(GCData&)>;

    static void AddHandler(const std::string& key, Callback handler);
    // Typed form keyed by the reply's class name: AddHandler<GCData_Rank>(...).
    template <class T>
    static void AddHandler(std::function<void(T&)> handler) {
        AddHandler(std::string(TypeNameOf<T>()), [handler = std::move(handler)](GCData& data) {
            if (auto* typed = dynamic_cast<T*>(&data)) handler(*typed);
        });
    }
    // Removes every handler of `key`.
    static void RemoveHandler(const std::string& key);
    static bool HasHandler(std::string_view key);
    // Each handler of `type` in order, skipping empty ones; a handler may add or remove
    // handlers, which takes effect from the next reply.
    static void Handler(const std::string& type, GCData& data);
    static void Clear();
};

}  // namespace GameNet
