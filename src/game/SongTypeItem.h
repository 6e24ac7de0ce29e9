#pragma once
// One song category of the song-type window: shows its name; a press selects it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SongTypeItem : public engine::Component {
public:
    engine::OptionalRef<engine::Button> click;  // this object's button when unset
    engine::Ref<engine::Text> SongTypeText;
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
