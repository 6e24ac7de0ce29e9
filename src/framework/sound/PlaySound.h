#pragma once
// Lets layouts and buttons play the sound manager's effects by name (this object's name when
// none is given). Also answers the messages "Play", "PlayLooped" and "Stop".
#include <string_view>

#include "engine/core/Component.h"

class PlaySound : public engine::Component {
public:
    void Play(std::string_view name = {});
    void PlayLooped(std::string_view name = {});
    void Stop(std::string_view name = {});

    bool OnMessage(std::string_view method, std::string_view argument) override;
};
