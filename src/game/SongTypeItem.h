#pragma once
// One song category of the song-type window: shows its name; a press selects it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class SongTypeItem : public engine::Component {
public:
    engine::ObjectRef click;           // button (this object's when unset)
    engine::ObjectRef SongTypeText;    // label
    std::vector<std::string> Sprites;  // [0] normal, [1] selected
    int songType = 0;
    std::function<void(int)> call;

    // Binds the button once.
    void Init(int type, std::function<void(int)> callback);
    void OnClick();

    void Reflect(engine::FieldVisitor& v) override;

private:
    bool bound_ = false;
};
