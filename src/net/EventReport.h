#pragma once
// Posts analytics events and logins of the maker's tracker as plain text to the report host's
// "report/event" and "report/login"; the answer is never read.
#include <string>
#include <string_view>

#include "net/HttpReport.h"

namespace VumoGames::Net {

class EventReport : public HttpReport {
public:
    static EventReport& GetInstance();
    // The report host's base address, ending in "/".
    void Init(std::string severUrl) { this->severUrl = std::move(severUrl); }
    void SendEvent(std::string_view text);
    void Login(std::string_view text);

private:
    void Post(std::string_view path, std::string_view text);
};

}  // namespace VumoGames::Net
