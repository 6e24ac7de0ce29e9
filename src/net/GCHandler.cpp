/*
 * Keeps callbacks in one list per reply type and passes a reply to the list of its type. Add and
 * Connect both store through AddEntry; Connect also wraps the entry's id in a Remover, so that
 * releasing the connection takes out just that entry. Nothing here locks, so calls belong on one
 * thread.
 */
#include "net/GCHandler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace GameNet {

namespace {

struct Entry {
    uint64_t id;
    GCHandler::Callback callback;
};

struct Handlers {
    std::unordered_map<std::type_index, std::vector<Entry>> byType;
    uint64_t lastId = 0;
};

Handlers& State() {
    static Handlers handlers;
    return handlers;
}

uint64_t AddEntry(std::type_index type, GCHandler::Callback handler) {
    Handlers& s = State();
    // Ids are unique across types and go on counting after Clear, so an old Remover cannot hit a
    // newer entry.
    const uint64_t id = ++s.lastId;
    s.byType[type].push_back({id, std::move(handler)});
    return id;
}

class Remover : public vumo::uiframework::IRelease {
public:
    Remover(std::type_index type, uint64_t id) : type_(type), id_(id) {}
    void Release() override {
        auto it = State().byType.find(type_);
        // Remove or Clear may have dropped the list before the connection was released.
        if (it == State().byType.end()) return;
        std::erase_if(it->second, [this](const Entry& e) { return e.id == id_; });
    }

private:
    std::type_index type_;
    uint64_t id_;
};

}  // namespace

void GCHandler::Add(std::type_index type, Callback handler) {
    AddEntry(type, std::move(handler));
}

vumo::uiframework::FEventConnection GCHandler::Connect(std::type_index type, Callback handler) {
    const uint64_t id = AddEntry(type, std::move(handler));
    return vumo::uiframework::FEventConnection(std::make_unique<Remover>(type, id));
}

void GCHandler::Remove(std::type_index type) {
    State().byType.erase(type);
}

bool GCHandler::Has(std::type_index type) {
    auto it = State().byType.find(type);
    // A Remover can leave an empty list behind, so finding the key is not enough.
    return it != State().byType.end() && !it->second.empty();
}

void GCHandler::Handler(GCData& reply) {
    // typeid gives the object's most derived type, so handlers added for a base type are not
    // called.
    auto it = State().byType.find(typeid(reply));
    if (it == State().byType.end()) return;
    // The copy keeps the loop valid when a callback adds or removes handlers.
    std::vector<Entry> current = it->second;
    for (const auto& entry : current)
        if (entry.callback) entry.callback(reply);
}

void GCHandler::Clear() {
    State().byType.clear();
}

}  // namespace GameNet
