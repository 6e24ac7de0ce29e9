#pragma once
// What opens the small reward windows of the red-packet screens: a message, a confirm text and
// a confirm action.
#include <functional>
#include <string>

#include "framework/ui/UIOpenWindowParameterBase.h"

namespace vumo::cashRedPacket {

class Red2OtherRewardWindowParameterBase : public vumo::uiframework::UIOpenWindowParameterBase {
public:
    Red2OtherRewardWindowParameterBase(std::string contentDesc, std::string confirmDesc,
                                       std::function<void()> confirmAction)
        : contentDesc(std::move(contentDesc)),
          confirmDesc(std::move(confirmDesc)),
          confirmAction(std::move(confirmAction)) {}

    std::string contentDesc;
    std::string confirmDesc;
    std::function<void()> confirmAction;
};

// The confirmation after a doubled (or other video) reward; bounusType 1 is gold, else a red
// packet.
class Red2GetADRewardWindowParameter : public Red2OtherRewardWindowParameterBase {
public:
    Red2GetADRewardWindowParameter(int bounusType, std::string contentDesc, std::string confirmDesc,
                                   std::function<void()> confirmAction)
        : Red2OtherRewardWindowParameterBase(std::move(contentDesc), std::move(confirmDesc),
                                             std::move(confirmAction)),
          bounusType(bounusType) {}

    int bounusType = 0;
};

}  // namespace vumo::cashRedPacket
