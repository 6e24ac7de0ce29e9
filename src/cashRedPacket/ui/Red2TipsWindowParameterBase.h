#pragma once
// What opens a message window of the red-packet screens (Red2TipsWindow, Red2FirstRewardWindow):
// the message, the confirm-button text ("" keeps the layout's text) and what confirming runs.
#include <functional>
#include <string>

#include "framework/ui/UIOpenWindowParameterBase.h"

namespace vumo::cashRedPacket {

class Red2TipsWindowParameterBase : public vumo::uiframework::UIOpenWindowParameterBase {
public:
    Red2TipsWindowParameterBase(std::string desc, std::string btnDesc,
                                std::function<void()> closeAction)
        : desc(std::move(desc)), btnDesc(std::move(btnDesc)), closeAction(std::move(closeAction)) {}

    std::string desc;  // rich text: escape outside text before putting it here
    std::string btnDesc;
    std::function<void()> closeAction;
};

}  // namespace vumo::cashRedPacket
