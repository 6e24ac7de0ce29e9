#pragma once
// Marker base of the records handed to a game window when it is shown. A record is a window
// parameter itself, so the window reads it typed (Window<X, XCtrl, XRecord>::params()).
#include <typeinfo>

#include "framework/ui/UIOpenWindowParameterBase.h"

struct UIEventData : vumo::uiframework::UIOpenWindowParameterBase {
    const std::type_info& RecordType() const override { return typeid(*this); }
};
