#pragma once
// The song-type button of the main screen: its button opens the song-type window.
#include "engine/core/Component.h"

class SelectBtn : public engine::Component {
public:
    void Start() override;
};
