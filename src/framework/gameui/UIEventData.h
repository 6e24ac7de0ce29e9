#pragma once
// Marker base of the records handed to a game window when it is shown.
struct UIEventData {
    virtual ~UIEventData() = default;
};
