#include "net/GCHandler.h"

#include <unordered_map>
#include <vector>

namespace GameNet {

namespace {

std::unordered_map<std::string, std::vector<GCHandler::Callback>>& Handlers() {
    static std::unordered_map<std::string, std::vector<GCHandler::Callback>> messagesEventDic;
    return messagesEventDic;
}

}  // namespace

void GCHandler::AddHandler(const std::string& key, Callback handler) {
    Handlers()[key].push_back(std::move(handler));
}

void GCHandler::RemoveHandler(const std::string& key) {
    Handlers().erase(key);
}

bool GCHandler::HasHandler(std::string_view key) {
    auto it = Handlers().find(std::string(key));
    return it != Handlers().end() && !it->second.empty();
}

void GCHandler::Handler(const std::string& type, GCData& data) {
    auto it = Handlers().find(type);
    if (it == Handlers().end()) return;
    std::vector<Callback> current = it->second;
    for (const auto& handler : current)
        if (handler) handler(data);
}

void GCHandler::Clear() {
    Handlers().clear();
}

}  // namespace GameNet
