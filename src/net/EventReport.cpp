#include "net/EventReport.h"

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"

namespace VumoGames::Net {

EventReport& EventReport::GetInstance() {
    static EventReport instance;
    return instance;
}

void EventReport::SendEvent(std::string_view text) {
    Post("report/event", text);
}

void EventReport::Login(std::string_view text) {
    Post("report/login", text);
}

void EventReport::Post(std::string_view path, std::string_view text) {
    if (severUrl.empty()) return;
    // The texts may carry account data: they travel, but are never logged.
    auto request = engine::WebRequest::Post(severUrl + std::string(path), std::string(text));
    request->timeoutSeconds = (timeOut + 999) / 1000;
    request->Send();
}

}  // namespace VumoGames::Net
